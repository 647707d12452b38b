import QtQuick
import QtQuick.Controls
import Lumvarro

// A filter chip: a rounded box with a check mark while selected, its label wrapping inside the
// width it is given. It shows no tooltip: one would only repeat the label, which the chip shows
// whole, over the line above. It does not change itself when tapped: its `selected` follows the
// model after the handler's redraw.
AbstractButton {
    id: chip

    property bool selected
    property color color: "#2196f3"

    // The label's one-line width, measured apart from the label: the label's own implicit width
    // moves while its width makes it wrap, which would feed back into the chip's width.
    implicitWidth: Math.ceil(LabelWidths.oneLine(chip.text, label.font)) + leftPadding
                   + rightPadding + (selected ? mark.width + 4 : 0)
    implicitHeight: Math.max(32, label.implicitHeight + topPadding + bottomPadding)
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    hoverEnabled: true

    contentItem: Row {
        spacing: 4

        Image {
            id: mark

            visible: chip.selected
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "qrc:/assets/images/options/check.svg"
        }
        PlainText {
            id: label

            objectName: "label"
            width: chip.availableWidth - (chip.selected ? mark.width + 4 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#de000000"
            font.pixelSize: 14
        }
    }
    background: Rectangle {
        radius: 8
        color: chip.selected ? Qt.rgba(chip.color.r, chip.color.g, chip.color.b, 0.22) : "transparent"
        border.width: 1
        border.color: chip.selected ? chip.color : "#61000000"
        opacity: chip.hovered ? 0.85 : 1
    }
}
