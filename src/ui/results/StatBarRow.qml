import QtQuick
import Lumvarro

// A label over one bar of a value that is not a damage triple. A value line between them is
// optional: a caption beside the value in the bar's colour, as dark as it must be to read. The label wraps, and a bar longer
// than the row stops at its edge with a notch, as in a damage row.
Column {
    id: row

    required property string label
    required property color barColor
    required property real barWidth
    property string valueCaption: ""
    property string valueText: ""
    property color valueColor: "black"

    width: parent ? parent.width : implicitWidth
    bottomPadding: 4

    SelectableText {
        visible: row.label !== ""
        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
        width: row.width
        wrapMode: Text.Wrap
        text: row.label
        color: "black"
        font.pixelSize: 15
        lineHeight: 1.1
    }
    FigurePair {
        visible: row.valueText !== ""
        caption: row.valueCaption
        figure: row.valueText
        figureColor: row.valueColor
    }
    BarStrip {
        width: row.width

        StatBar {
            barWidth: row.barWidth
            barColor: row.barColor
        }
    }
}
