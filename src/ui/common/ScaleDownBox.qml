import QtQuick

// Shows its content at its natural size, or scaled down as a whole (never up) to fit the box's
// width; the box is as high as the scaled content.
Item {
    id: box

    default property alias content: holder.data
    property bool centred: false
    readonly property real naturalWidth: holder.childrenRect.width
    readonly property real naturalHeight: holder.childrenRect.height
    readonly property real factor: naturalWidth > 0 ? Math.min(1, width / naturalWidth) : 1

    implicitHeight: naturalHeight * factor
    height: implicitHeight

    Item {
        id: holder

        x: box.centred ? (box.width - box.naturalWidth * box.factor) / 2 : 0
        width: box.naturalWidth
        height: box.naturalHeight
        scale: box.factor
        transformOrigin: Item.TopLeft
    }
}
