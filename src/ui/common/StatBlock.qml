import QtQuick
import Lumvarro

// A stat block: the one-line summary, then the legend entries, which wrap onto more lines where the
// block is narrow, above the bar segments, which join into one stacked bar that stops at the
// block's edge (a notch shows that it runs on). Bonus groups use it too: the model says whether the
// summary and the rows are shown and how much space follows.
Column {
    id: block

    required property StatBlockModel stat
    property alias summaryFont: summaryText.font

    width: parent ? parent.width : implicitWidth
    bottomPadding: stat.gapAfter

    SelectableText {
        id: summaryText

        objectName: "summary"
        width: block.width
        wrapMode: TextEdit.Wrap
        visible: block.stat.summaryShown
        text: block.stat.summary
        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
    }
    Column {
        objectName: "strip"
        visible: block.stat.rowsShown
        width: block.width
        spacing: 10
        bottomPadding: 6

        // The legend entries wrap onto more lines where the block is narrow.
        Flow {
            width: block.width

            Repeater {
                model: block.stat.legend

                LegendRow {
                    // A spare entry, kept for a longer legend, hides.
                    required property bool spare

                    objectName: "legendEntry"
                    visible: !spare
                    maxWidth: block.width
                }
            }
        }
        BarStrip {
            width: block.width

            // The segments side by side: a change of one moves those after it.
            Row {
                Repeater {
                    model: block.stat.bars

                    StatBar {
                        // Its values, one role each.
                        required property QtObject model

                        objectName: "segment"
                        visible: !model.spare
                        barWidth: model.barWidth
                        barColor: model.barColor
                    }
                }
            }
        }
    }
}
