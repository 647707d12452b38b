import QtQuick
import Lumvarro

// The white, semi-transparent rounded box of the input cards; children are laid out in a column.
// Its one TextSelection makes every SelectableText of the box selectable.
Item {
    id: box

    default property alias content: column.data
    property real padding: 10

    implicitHeight: column.implicitHeight + 2 * padding

    CardSurface {
        anchors.fill: parent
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
