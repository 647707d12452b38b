import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The share link of an uploaded build, with buttons to open and to copy it.
Dialog {
    id: dialog

    required property RecordChannels channels
    required property color primary

    objectName: "shareLinkDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: channels.shareTitle
    visible: channels.shareDialogOpen
    onClosed: channels.closeShareDialog()

    Column {
        spacing: 10

        SelectableText {
            objectName: "shareLinkText"
            text: dialog.channels.shareLink
            color: "black"
            font.pixelSize: 15
        }

        Button {
            objectName: "openLinkButton"
            text: dialog.channels.openLinkText
            Material.background: dialog.primary
            Material.foreground: "white"
            onClicked: dialog.channels.openShareLink()
        }

        Button {
            objectName: "copyLinkButton"
            text: dialog.channels.copyLinkText
            Material.background: dialog.primary
            Material.foreground: "white"
            onClicked: dialog.channels.copyShareLink()
        }
    }

    // Makes its texts selectable.
    TextSelection {}
}
