import QtQuick
import QtQuick.Controls
import Lumvarro

// A stat block: the one-line summary, then a strip that scrolls sideways holding the legend entries
// above the bar segments, which join into one stacked bar.
Column {
    id: block

    required property StatBlockModel stat

    width: parent ? parent.width : implicitWidth

    SelectableText {
        objectName: "summary"
        text: block.stat.summary
    }
    Flickable {
        id: strip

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
