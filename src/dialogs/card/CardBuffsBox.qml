import QtQuick
import Lumvarro

// The card's enemy and buffs panel: the enemy's chips on one line, a divider, the buff chips
// flowing in rows over a fixed area (further rows run below it), and the note line.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

    width: box.width ?? 0
    height: box.height ?? 0

    CardPanel {
        anchors.fill: parent
        dark: false
    }
    Column {
        x: 10
        y: 10
        width: root.width - 20

        Row {
            spacing: 5

            Repeater {
                model: root.content.enemyChips ?? []

                delegate: CardChip {
                    required property var modelData

                    objectName: "enemyChip"
                    color: root.content.chipFill ?? "transparent"
                    styled: modelData
                }
            }
        }
        CardDivider {
            width: parent.width
            height: 6
            color: root.content.dividerColor ?? "transparent"
        }
        Flow {
            width: parent.width
            height: 75
            spacing: 2

            Repeater {
                model: root.content.chips ?? []

                delegate: CardChip {
                    required property var modelData

                    objectName: "buffChip"
                    maxWidth: root.width - 20
                    color: root.content.chipFill ?? "transparent"
                    styled: modelData
                }
            }
        }
        CardBoxText {
            objectName: "noteLine"
            visible: root.content.hasNote ?? false
            styled: root.content.note
        }
    }
}
