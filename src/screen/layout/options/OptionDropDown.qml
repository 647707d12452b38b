import QtQuick
import Lumvarro

// A text followed by a drop-down of whole numbers; the text wraps when both do not fit in
// `maxWidth`.
Row {
    id: line

    required property string text
    required property var items
    required property int selectedIndex
    required property string selectedText
    property real maxWidth: 10000

    signal picked(int value)

    spacing: 8

    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, line.maxWidth - dropDown.width - line.spacing)
        wrapMode: Text.Wrap
        text: line.text
        textFormat: Text.PlainText
        color: "black"
        font.pixelSize: 14
    }
    ValueDropDown {
        id: dropDown

        objectName: "dropDown"
        width: 90
        model: line.items
        selectedIndex: line.selectedIndex
        selectedText: line.selectedText
        fontSize: 14
        // Made with the row on a switch of character, and seldom opened: its list is made when
        // first pressed.
        popup: null
        onPicked: value => line.picked(value)
    }
}
