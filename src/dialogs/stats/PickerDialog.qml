import QtQuick
import QtQuick.Controls
import Lumvarro

// A picker: the title over a scrolling list of options; choosing one closes the dialog, a tap
// outside closes it without a choice.
Dialog {
    id: dialog

    required property PickerModel picker
    property real pictureSize: 100
    property real rowHeight: 110
    property real nameWidth: 270

    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    background: Rectangle {
        color: "white"
        radius: 10
    }
    width: Math.min(parent ? parent.width - 32 : 460, 460)
    height: Math.min(parent ? parent.height - 32 : 700, 760)
    title: picker.title

    contentItem: ListView {
        objectName: "options"
        clip: true
        spacing: 6
        model: dialog.picker.options
        ScrollBar.vertical: ScrollBar {}

        delegate: PickerOption {
            required property int index

            objectName: "option" + index
            width: ListView.view.width - 12
            pictureSize: dialog.pictureSize
            rowHeight: dialog.rowHeight
            nameWidth: dialog.nameWidth
            onChosen: dialog.picker.choose(index)
        }
    }

    // A closed dialog's list is built anew when it opens, not on every redraw.
    onClosed: dialog.picker.dialogClosed()

    Connections {
        target: dialog.picker
        function onOpenRequested() { dialog.open() }
        function onCloseRequested() { dialog.close() }
    }
}
