import QtQuick
import Lumvarro

// The dialogs of the build record and the back end's notices.
Item {
    id: root

    required property AppContext app

    ShareLinkDialog {
        channels: root.app.record.channels
        primary: root.app.theme.primary
        messages: root.app.home.messages
    }

    NotificationsDialog {
        notices: root.app.record.notices
        primary: root.app.theme.primary
    }

    Loader {
        active: root.app.record.fileDialogs !== null
        sourceComponent: FileDialogHost {
            dialogs: root.app.record.fileDialogs
        }
    }
}
