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

    // The eight resistances at their full size: on one line where they fit, else on two or four
    // lines of equal columns.
    Item {
        width: parent.width
        height: resistances.height

        Grid {
            id: resistances

            // Every column is as wide as the widest, so a line of them fits where they all fit.
            readonly property real cellWidth: Array.prototype.reduce.call(
                                                  children, (widest, cell) => Math.max(
                                                      widest, cell.implicitWidth), 0)
            readonly property real lineRoom: parent.width + columnSpacing
            readonly property real cellRoom: cellWidth + columnSpacing

            objectName: "resistanceGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: lineRoom >= 8 * cellRoom ? 8 : lineRoom >= 4 * cellRoom ? 4 : 2
            columnSpacing: 15
            rowSpacing: 4

            Repeater {
                model: panel.enemy.resistances

                Column {
                    required property string label
                    required property color color
                    required property string value

                    width: resistances.cellWidth

                    PlainText {
                        objectName: "resistanceLabel"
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
                        // A figure (see LanguageFont).
                        font.family: LanguageFont.figureFamily
                        font.pixelSize: 30
                    }
                }
            }
        }
    }
}
