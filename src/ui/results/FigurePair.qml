import QtQuick
import Lumvarro

// A caption and its figure, kept together on one line: a row of figures wraps between pairs,
// never inside one. The figure stands on the caption's baseline: a caption in Chinese or Japanese
// takes the taller line of its CJK face, the digits of the figure do not, drawn in the figures'
// family in every language (LanguageFont). A gap after the figure keeps it apart from the next
// pair's caption. The properties are the texts' own, so a new figure goes straight into its text.
Row {
    id: pair

    property alias caption: captionText.text
    property alias figure: figureText.text
    property alias figureColor: figureText.color
    property alias figureLineHeight: figureText.lineHeight

    rightPadding: 8

    SelectableText {
        id: captionText

        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
        color: "black"
        font.pixelSize: 15
        lineHeight: 1.1
    }
    SelectableText {
        id: figureText

        anchors.baseline: captionText.baseline
        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
        font.family: LanguageFont.figureFamily
        font.pixelSize: 15
    }
}
