import QtQuick
import Lumvarro

// A caption and its figure, kept together on one line: a row of figures wraps between pairs,
// never inside one. A gap after the figure keeps it apart from the next pair's caption.
Row {
    id: pair

    required property string caption
    required property string figure
    required property color figureColor
    property real figureLineHeight: 1.0

    rightPadding: 8

    SelectableText {
        text: pair.caption
        color: "black"
        font.pixelSize: 15
        lineHeight: 1.1
    }
    SelectableText {
        text: pair.figure
        color: pair.figureColor
        font.pixelSize: 15
        lineHeight: pair.figureLineHeight
    }
}
