import QtQuick
import QtQuick.Controls
import Lumvarro

// A stat block: the one-line summary, then a strip that scrolls sideways holding the legend entries
// above the bar segments, which join into one stacked bar. Bonus groups use it too: the model says
// whether the summary and the rows are shown and how much space follows.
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
    }
    Flickable {
        id: strip

        objectName: "strip"
        visible: block.stat.rowsShown
        width: block.width
        height: rows.height
        contentWidth: rows.width
        contentHeight: rows.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar {
            interactive: false
            policy: strip.contentWidth > strip.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: rows

            spacing: 10
            bottomPadding: 6

            Row {
                Repeater {
                    model: block.stat.legend

                    LegendRow {
                        objectName: "legendEntry"
                    }
                }
            }
            Row {
                Repeater {
                    model: block.stat.bars

                    StatBar {
                        objectName: "segment"
                    }
                }
            }
        }
    }
}
