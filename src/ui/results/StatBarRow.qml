import QtQuick
import QtQuick.Controls
import Lumvarro

// A label over one bar of a value that is not a damage triple; scrolls sideways when wider than
// its parent.
Flickable {
    id: row

    required property string label
    required property color barColor
    required property real barWidth

    width: parent ? parent.width : implicitWidth
    implicitWidth: content.width
    height: content.height
    contentWidth: content.width
    contentHeight: content.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.horizontal: ScrollBar {
        interactive: false
        policy: row.contentWidth > row.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    Column {
        id: content

        bottomPadding: 4

        SelectableText {
            text: row.label
            color: "black"
            font.pixelSize: 15
            lineHeight: 1.1
        }
        StatBar {
            barWidth: row.barWidth
            barColor: row.barColor
        }
    }
}
