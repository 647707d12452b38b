import QtQuick
import Lumvarro

// An artifact box of the card: the slot's icon, faint, behind a column of the header line, the
// divider and the sub-stat lines, spread over the inner area. A label wider than its slot shrinks
// to fit.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

    component Line: Item {
        id: line

        required property var modelData
        property real labelWidth: 0

        objectName: "artifactLine"
        height: Math.max(label.height, value.height)

        ScaleDownBox {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: line.labelWidth

            CardBoxText {
                objectName: "artifactLabel"
                styled: line.modelData.label
            }
        }
        CardBoxText {
            id: value

            objectName: "artifactValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            styled: line.modelData.value
        }
    }

    width: box.width ?? 0
    height: box.height ?? 0

    CardPanel {
        anchors.fill: parent
        dark: true
        darkPrimary: root.content.darkPrimary ?? "black"
    }
    Image {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
        height: Math.min(implicitHeight, root.height)
        fillMode: Image.PreserveAspectFit
        opacity: root.content.iconOpacity ?? 1
        source: root.content.icon ?? ""
    }
    CardSpreadColumn {
        id: entries

        x: 10
        y: 10
        width: root.width - 20
        spreadHeight: root.height - 20

        Repeater {
            model: root.content.header ?? []

            delegate: Line {
                width: entries.width
                labelWidth: root.content.labelWidth ?? 90
            }
        }
        CardDivider {
            width: parent.width
            height: 2
            color: root.content.dividerColor ?? "transparent"
        }
        Repeater {
            model: root.content.lines ?? []

            delegate: Line {
                width: entries.width
                labelWidth: root.content.labelWidth ?? 90
            }
        }
    }
}
