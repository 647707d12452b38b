import QtQuick
import Lumvarro

// One legend entry: a 10 x 10 square beside the source's name above its contribution, a figure.
// An entry wider than `maxWidth` wraps its lines rather than running past it. Its values are its
// list's roles, each told of its own changes alone.
Row {
    id: entry

    required property color squareColor
    required property string firstText
    required property string secondText
    property real maxWidth: Infinity
    readonly property real textWidth: maxWidth - 18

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
            width: Math.min(implicitWidth, entry.textWidth)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: entry.firstText
            font.pixelSize: 10
            lineHeight: 1.1
        }
        SelectableText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, entry.textWidth)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: entry.secondText
            // The contribution: a figure (see LanguageFont).
            font.family: LanguageFont.figureFamily
            font.pixelSize: 10
            lineHeight: 1.1
        }
    }
}
