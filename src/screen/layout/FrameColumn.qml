import QtQuick
import QtQuick.Controls

// One column of the grid: its width and tint from the view model, the height H when the view
// model fixes it (then its content scrolls inside), else the content's own height.
Rectangle {
    id: column

    required property var layout
    default property alias content: holder.data
    readonly property real naturalHeight: holder.implicitHeight

    objectName: layout.name
    width: layout.width
    height: layout.fixedHeight ? layout.height : naturalHeight
    color: layout.tint

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: holder.implicitHeight
        interactive: column.layout.fixedHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // The padding keeps an empty column from collapsing to no height, which the grid skips.
        Column {
            id: holder
            width: column.width
            bottomPadding: 10
        }
    }
}
