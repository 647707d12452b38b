import QtQuick
import QtQuick.Controls
import Lumvarro

// A number field of an options tile, with the chip that goes with it: a switch or a display
// chip. The field admits only what its validator allows (the digits, point and decimals its
// value's domain takes) and reports every edit; its text comes back from the controller it is kept in.
// Where the chip and the field do not fit side by side, the field goes below the chip.
Flow {
    id: line

    required property string text
    required property string fieldText
    required property int maxLength
    required property int inputHints
    required property var validator
    required property bool hasChip
    required property string chipText
    required property bool chipSelected
    property color color: "#2196f3"
    property real available: 400
    readonly property real naturalWidth: (hasChip ? chip.implicitWidth + spacing : 0)
                                         + fieldBox.width

    width: Math.min(naturalWidth, available)

    signal chipClicked
    signal edited(string text)

    spacing: 6

    OptionChip {
        id: chip

        objectName: "chip"
        visible: line.hasChip
        width: Math.min(implicitWidth, line.available)
        text: line.chipText
        selected: line.chipSelected
        color: line.color
        onClicked: line.chipClicked()
    }
    Column {
        id: fieldBox

        PlainText {
            text: line.text
            textFormat: Text.PlainText
            color: "#8a000000"
            font.pixelSize: 12
        }
        TextField {
            objectName: "field"
            width: 110
            topPadding: 4
            // Read again whenever the length moves: a row of another field may reach the field
            // before its new length, which would cut its text to the old one.
            text: line.maxLength, line.fieldText
            maximumLength: line.maxLength > 0 ? line.maxLength : 32767
            validator: RegularExpressionValidator {
                regularExpression: line.validator
            }
            inputMethodHints: line.inputHints
            selectByMouse: true
            font.pixelSize: 14
            onTextEdited: line.edited(text)
        }
    }
}
