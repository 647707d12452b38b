import QtQuick
import Lumvarro

// The white, semi-transparent rounded box of the input cards; children are laid out in a column.
// Its one TextSelection makes every SelectableText of the box selectable.
Rectangle {
    id: box

    default property alias content: column.data
    property real padding: 10

    color: "#ccffffff"
    radius: 10
    implicitHeight: column.implicitHeight + 2 * padding

    // The middle, between the rounded ends, in the same colour made opaque: a change inside the
    // box repaints it alone, not what lies beneath (see CardFill).
    Rectangle {
        y: box.radius
        width: box.width
        height: Math.max(0, box.height - 2 * box.radius)
        color: box.CardFill.color
    }

    Column {
        id: column

        x: box.padding
        y: box.padding
        width: box.width - 2 * box.padding
        spacing: 6
    }

    TextSelection {
        area: box
    }
}
