import QtQuick
import QtQuick.Controls
import Lumvarro

// A label over one bar of a value that is not a damage triple; scrolls sideways when wider than
// its parent. A value line between them is optional: a caption beside the value in the bar's
// colour.
Flickable {
    id: row

    required property string label
    required property color barColor
    required property real barWidth
    property string valueCaption: ""
    property string valueText: ""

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
            visible: row.label !== ""
            text: row.label
            color: "black"
            font.pixelSize: 15
            lineHeight: 1.1
        }
        Row {
            visible: row.valueText !== ""

            SelectableText {
                text: row.valueCaption
                color: "black"
                font.pixelSize: 15
            }
            SelectableText {
                text: row.valueText
                color: row.barColor
                font.pixelSize: 15
            }
        }
        StatBar {
            barWidth: row.barWidth
            barColor: row.barColor
        }
    }
}
