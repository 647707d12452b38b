import QtQuick
import Lumvarro

// What a bar row draws: a label over one bar of a value that is not a damage triple. A value line
// between them is optional: a caption beside the value in the bar's colour, as dark as it must be
// to read. The label wraps, and a bar longer than the row stops at its edge with a notch, as in a
// damage row. Every value is read straight from `values`, the entry's model object (one role per
// value), so a changed value re-evaluates the one binding that shows it.
Column {
    id: face

    required property QtObject values

    width: parent ? parent.width : implicitWidth
    bottomPadding: 4

    SelectableText {
        visible: face.values.label !== ""
        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
        width: face.width
        wrapMode: Text.Wrap
        text: face.values.label
        color: "black"
        font.pixelSize: 15
        lineHeight: 1.1
    }
    FigurePair {
        visible: face.values.valueText !== ""
        caption: face.values.valueCaption
        figure: face.values.valueText
        figureColor: face.values.valueColor
    }
    BarStrip {
        width: face.width

        StatBar {
            objectName: "rowBar"
            barWidth: face.values.barWidth
            barColor: face.values.barColor
        }
    }
}
