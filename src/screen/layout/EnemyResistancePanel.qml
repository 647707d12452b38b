import QtQuick
import Lumvarro

// The "EnemyResistance Panel": the enemy-type drop-down and the eight resistances.
PanelCard {
    id: panel

    required property AppContext app
    readonly property EnemyPanelsModel enemy: app.inputs.enemy

    objectName: "enemyResistancePanel"
    width: parent ? parent.width : 0
    title: enemy.resistanceTitle

    ScaleDownBox {
        width: parent.width
        centred: true

        Row {
            spacing: 4

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.enemy.enemyTypeLabel
                font.pixelSize: 15
                color: "black"
            }
            ValueDropDown {
                objectName: "enemyType"
                width: 260
                height: 50
                model: panel.enemy.enemies
                selectedIndex: panel.enemy.enemyIndex
                selectedText: panel.enemy.enemyName
                onPicked: value => panel.app.handlers.invoke("setEnemytype", value)
            }
        }
    }

    ScaleDownBox {
        width: parent.width
        centred: true

        Row {
            spacing: 15

            Repeater {
                model: panel.enemy.resistances

                Column {
                    required property string label
                    required property color color
                    required property string value

                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: parent.label
                        color: parent.color
                        font.pixelSize: 15
                        lineHeight: 1.1
                    }
                    PlainText {
                        objectName: "resistance"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: parent.value
                        color: "black"
                        font.pixelSize: 30
                    }
                }
            }
        }
    }
}
