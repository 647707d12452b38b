import QtQuick
import QtQuick.Controls

// One column of the grid: its width and tint from the view model, the height H when the view
// model fixes it (then its content scrolls inside), else the content's own height.
Rectangle {
    id: column

    required property var spec
    default property alias content: holder.data
    readonly property real naturalHeight: holder.implicitHeight

    objectName: spec.name
    width: spec.width
    height: spec.fixedHeight ? spec.height : naturalHeight
    color: spec.tint

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: holder.implicitHeight
        interactive: column.spec.fixedHeight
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
