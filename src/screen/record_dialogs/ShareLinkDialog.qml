import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The share link of an uploaded build, with buttons to open and to copy it. It is as wide as a
// link reads on one line where the window allows, and a long link wraps inside it.
Dialog {
    id: dialog

    required property RecordChannels channels
    required property color primary
    required property MessageHost messages

    objectName: "shareLinkDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 520, 520)
    modal: true
    // A white frame of its own around header, content and footer, as the app's other dialogs have.
    background: Rectangle {
        color: "white"
        radius: 4
    }
    title: channels.shareTitle
    visible: channels.shareDialogOpen
    onOpened: messages.dialogOpened(objectName)
    onClosed: {
        messages.dialogClosed(objectName)
        channels.closeShareDialog()
    }

    // "Copied to your clipboard !" shows here, not behind the dialog, over room kept for it: the
    // dialog does not grow and move its buttons under the pointer.
    footer: MessageStrip {
        barName: "shareLinkMessageBar"
        host: dialog.messages
        place: dialog.objectName
    }

    // The content's height, told to the dialog: with the text selection beside it, the content is
    // not the dialog's only child, whose size a dialog would take by itself.
    contentHeight: shareContent.implicitHeight

    Column {
        id: shareContent
        width: dialog.availableWidth
        spacing: 10

        SelectableText {
            objectName: "shareLinkText"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: dialog.channels.shareLink
            color: "black"
            font.pixelSize: 15
        }

        Button {
            id: openLinkButton
            objectName: "openLinkButton"
            background: RaisedBackground {
                control: openLinkButton
                fill: dialog.primary
            }
            icon.source: "qrc:/assets/images/icons/link.svg"
            icon.width: 24
            icon.height: 24
            icon.color: "white"
            text: dialog.channels.openLinkText
            Material.background: dialog.primary
            Material.foreground: "white"
            onClicked: dialog.channels.openShareLink()
        }

        Button {
            id: copyLinkButton
            objectName: "copyLinkButton"
            background: RaisedBackground {
                control: copyLinkButton
                fill: dialog.primary
            }
            icon.source: "qrc:/assets/images/icons/content_copy.svg"
            icon.width: 24
            icon.height: 24
            icon.color: "white"
            text: dialog.channels.copyLinkText
            Material.background: dialog.primary
            Material.foreground: "white"
            onClicked: dialog.channels.copyShareLink()
        }
    }

    // Makes its texts selectable.
    TextSelection {}
}
