import QtQuick
import Lumvarro

// The panel column: stat panels, enemy panels and the options panel. Its panels are added here;
// the two anchors mark where the quick-scroll entries land.
Column {
    id: panelColumn

    required property AppContext app

    objectName: "statColumn"
    width: parent ? parent.width : 0

    Item {
        objectName: "basicPanelKey"
        width: parent.width
    }
    BasicPanel {
        panelModel: panelColumn.app.panels.basic
        width: parent.width
    }
    StatCard {
        objectName: "critPanel"
        cardModel: panelColumn.app.panels.crit
        width: parent.width
    }
    StatCard {
        objectName: "damageplusPanel"
        cardModel: panelColumn.app.panels.damageplus
        width: parent.width
    }
    StatCard {
        objectName: "reactionPanel"
        cardModel: panelColumn.app.panels.reaction
        width: parent.width
    }
    EnemyResistancePanel {
        app: panelColumn.app
    }
    EnemyDefencePanel {
        app: panelColumn.app
    }
    Item {
        objectName: "optionsPanelKey"
        width: parent.width
    }
    OptionsPanel {
        app: panelColumn.app
    }
}
