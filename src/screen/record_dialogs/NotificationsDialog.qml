import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumvarro

// The back end's notices: the emergency notice in a band as tall as it needs when there is one,
// then the history in a box that takes the rest of the dialog, which is as tall as its content up
// to the window's height. The history scrolls by wheel and scroll bar, and a drag selects in it.
Dialog {
    id: dialog

    required property ServerNotices notices
    required property color primary

    objectName: "notificationsDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 400, 500)
    height: Math.min(parent ? parent.height - 40 : implicitHeight, implicitHeight)
    modal: true
    // A white frame of its own around header, content and footer, as the app's other dialogs have.
    background: Rectangle {
        color: "white"
        radius: 4
    }
    title: notices.title
    visible: notices.dialogOpen
    onClosed: notices.closeDialog()

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            objectName: "emergencyBand"
            visible: dialog.notices.emergencyText !== ""
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(50, emergencyText.implicitHeight + 16)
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
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 100
            Layout.preferredHeight: history.implicitHeight + 2 * historyScroll.anchors.margins
            color: "white"
            radius: 10

            // Square top corners: only the bottom ones are round.
            Rectangle {
                width: parent.width
                height: parent.radius
                color: "white"
            }

            Flickable {
                id: historyScroll

                objectName: "historyScroll"
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    objectName: "historyScrollBar"
                    // Shown while the text is longer than its box.
                    policy: history.contentHeight > historyScroll.height ? ScrollBar.AlwaysOn
                                                                         : ScrollBar.AlwaysOff
                }

                // A long text to read and copy from: an editor of its own, read-only, that scrolls
                // with its box (a SelectableText's shared editor stays where the pointer found it).
                TextArea.flickable: TextArea {
                    id: history

                    objectName: "historyText"
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: dialog.notices.historyText
                    padding: 0
                    rightPadding: 12
                    background: null
                }
            }
        }

        Item {
            Layout.preferredHeight: 10
        }
    }
}
