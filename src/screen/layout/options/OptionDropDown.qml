import QtQuick
import Lumvarro

// A text followed by a drop-down of whole numbers.
Row {
    id: line

    required property var row

    signal picked(int value)

    spacing: 8

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: line.row.text
        textFormat: Text.PlainText
        color: "black"
        font.pixelSize: 14
    }
    ValueDropDown {
        objectName: "dropDown"
        width: 90
        model: line.row.items
        selectedIndex: line.row.selectedIndex
        selectedText: line.row.selectedText
        fontSize: 14
        onPicked: value => line.picked(value)
    }
}
