import QtQuick
import Lumvarro

// The damage column: the damage panels, top to bottom. Its panels are added here.
Column {
    id: damageColumn

    required property AppContext app

    objectName: "damagePanelKey"
    width: parent ? parent.width : 0

    DamagePanel {
        objectName: "normalAtkPanel"
        panelModel: damageColumn.app.damage.normalAtk
        width: parent.width
    }
    DamagePanel {
        objectName: "skillPanel"
        panelModel: damageColumn.app.damage.skill
        width: parent.width
    }
    DamagePanel {
        objectName: "burstPanel"
        panelModel: damageColumn.app.damage.burst
        width: parent.width
    }
    DamagePanel {
        objectName: "reactionsPanel"
        panelModel: damageColumn.app.damage.reactions
        width: parent.width
    }
}
