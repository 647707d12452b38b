import QtQuick
import Lumvarro

// The card's stat panel: seven rows at the places its builder gave, each with its label on the left
// and its value (with the base and bonus under it for ATK, HP and DEF) on the right.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

    width: box.width ?? 0
    height: box.height ?? 0

    CardPanel {
        anchors.fill: parent
        dark: true
        darkPrimary: root.content.darkPrimary ?? "black"
    }
    Repeater {
        model: root.content.rows ?? []

        delegate: Item {
            id: row

            required property var modelData

            objectName: "statRow"
            x: 10
            y: 10 + modelData.top
            width: root.width - 20
            height: root.content.rowHeight ?? 0

            // A label box given a width shrinks a longer label to it, and to what the value
            // leaves of the row.
            ScaleDownBox {
                width: Math.min(row.modelData.labelWidth > 0 ? row.modelData.labelWidth
                                                             : naturalWidth,
                                row.width - value.width - 8)
                y: row.modelData.labelAtTop ? 0 : (row.height - height) / 2

                CardBoxText {
                    objectName: "statLabel"
                    styled: row.modelData.label
                }
            }
            Column {
                id: value

                width: Math.max(figure.implicitWidth, breakdown.implicitWidth)
                x: row.width - width
                y: row.modelData.hasBreakdown ? 0 : (row.height - height) / 2

                CardBoxText {
                    id: figure

                    objectName: "statValue"
                    x: value.width - width
                    styled: row.modelData.value
                }
                CardBoxText {
                    id: breakdown

                    x: value.width - width
                    visible: row.modelData.hasBreakdown
                    styled: row.modelData.breakdown
                }
            }
        }
    }
}
