import QtQuick
import Lumvarro

// One bar row as the delegate of a bar row list: a label over one bar of a value that is not a
// damage triple, drawn by StatBarRowFace. Its value line is optional and empty unless given.
StatBarRowFace {
    id: row

    required property string label
    required property color barColor
    required property real barWidth
    property string valueCaption: ""
    property string valueText: ""
    property color valueColor: "black"

    values: row
}
