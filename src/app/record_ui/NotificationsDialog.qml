import QtQuick
import QtQuick.Controls
import Lumvarro

// The back end's notices: the emergency notice in a band as tall as it needs when there is one,
// then the history in a box that scrolls.
Dialog {
    id: dialog

    required property ServerNotices notices
    required property color primary

    objectName: "notificationsDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 400, 500)
    modal: true
    // A white frame of its own around header, content and footer, as the app's other dialogs have.
    background: Rectangle {
        color: "white"
        radius: 4
    }
    title: notices.title
    visible: notices.dialogOpen
    onClosed: notices.closeDialog()

    // The content's height, told to the dialog: with the text selection beside it, the content is
    // not the dialog's only child, whose size a dialog would take by itself.
    contentHeight: noticesContent.implicitHeight

    Column {
        id: noticesContent
        width: dialog.availableWidth

        Rectangle {
            objectName: "emergencyBand"
            visible: dialog.notices.emergencyText !== ""
            width: parent.width
            height: Math.max(50, emergencyText.implicitHeight + 16)
            color: dialog.primary

            PlainText {
                id: emergencyText
                objectName: "emergencyText"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: TextEdit.Wrap
                text: dialog.notices.emergencyText
                color: "white"
                font.bold: true
                lineHeight: 1.1
            }
        }

        Rectangle {
            objectName: "historyBox"
            width: parent.width
            height: 100
            color: "white"
            radius: 10

            // Square top corners: only the bottom ones are round.
            Rectangle {
                width: parent.width
                height: parent.radius
                color: "white"
            }

            Flickable {
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                contentHeight: history.height

                SelectableText {
                    id: history
                    objectName: "historyText"
                    width: parent.width
                    wrapMode: TextEdit.Wrap
                    text: dialog.notices.historyText
                }
            }
        }

        Item {
            width: 1
            height: 10
        }
    }

    // Makes its texts selectable.
    TextSelection {}
}
