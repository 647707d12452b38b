import QtQuick
import Lumvarro

// The "EnemyDefence Panel": the enemy level and the DEF reduction (the caption shows the total,
// the slider the player's own part).
PanelCard {
    id: panel

    required property AppContext app
    readonly property EnemyPanelsModel enemy: app.inputs.enemy

    objectName: "enemyDefencePanel"
    width: parent ? parent.width : 0
    title: enemy.defenceTitle

    LabelledSlider {
        objectName: "enemyLevel"
        width: parent.width
        captionWidth: width * 0.6
        row: panel.enemy.level
        theme: panel.app.theme
        onMoved: (handler, value) => panel.app.handlers.invoke(handler, value)
    }
    LabelledSlider {
        objectName: "enemyDefenceDebuff"
        width: parent.width
        captionWidth: width * 0.6
        row: panel.enemy.reduction
        theme: panel.app.theme
        onMoved: (handler, value) => panel.app.handlers.invoke(handler, value)
    }
}
