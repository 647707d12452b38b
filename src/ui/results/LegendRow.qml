import QtQuick
import Lumvarro

// One legend entry: a 10 x 10 square beside the source's name above its contribution.
Row {
    id: entry

    required property color squareColor
    required property string firstText
    required property string secondText

    spacing: 2
    rightPadding: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        color: entry.squareColor
    }
    Column {
        SelectableText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: entry.firstText
            font.pixelSize: 10
            lineHeight: 1.1
        }
        SelectableText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: entry.secondText
            font.pixelSize: 10
            lineHeight: 1.1
        }
    }
}
