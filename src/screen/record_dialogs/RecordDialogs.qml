import QtQuick
import Lumvarro

// The dialogs of the build record and the back end's notices. Each dialog is made the first time
// it is to open and stays from then on: the window's first frame shows neither, and a switch of
// language lays out no text of a dialog never opened.
Item {
    id: root

    required property AppContext app

    Loader {
        id: shareLink

        active: false
        sourceComponent: ShareLinkDialog {
            channels: root.app.record.channels
            primary: root.app.theme.primaryFill
            messages: root.app.home.messages
        }

        Connections {
            target: shareLink.active ? null : root.app.record.channels
            function onShareDialogChanged() {
                if (root.app.record.channels.shareDialogOpen)
                    shareLink.active = true
            }
        }
    }

    Loader {
        id: notifications

        active: false
        sourceComponent: NotificationsDialog {
            notices: root.app.record.notices
            primary: root.app.theme.primaryFill
        }

        Connections {
            target: notifications.active ? null : root.app.record.notices
            function onDialogChanged() {
                if (root.app.record.notices.dialogOpen)
                    notifications.active = true
            }
        }
    }

    Loader {
        active: root.app.record.fileDialogs !== null
        sourceComponent: FileDialogHost {
            dialogs: root.app.record.fileDialogs
        }
    }
}
