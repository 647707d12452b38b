import QtQuick
import QtQuick.Dialogs
import Lumvarro

// Shows the system's file dialogs that the build record's channels and the damage card ask for.
Item {
    id: host

    required property QmlFileDialogs dialogs

    FileDialog {
        id: saveDialog
        objectName: "textSaveDialog"
        fileMode: FileDialog.SaveFile
        acceptLabel: host.dialogs.saveLabel
        nameFilters: host.dialogs.textFilters
        onAccepted: host.dialogs.chosen(selectedFile)
        onRejected: host.dialogs.cancelled()
    }

    FileDialog {
        id: openDialog
        objectName: "textOpenDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: host.dialogs.textFilters
        onAccepted: host.dialogs.chosen(selectedFile)
        onRejected: host.dialogs.cancelled()
    }

    FileDialog {
        id: imageDialog
        objectName: "imageSaveDialog"
        fileMode: FileDialog.SaveFile
        acceptLabel: host.dialogs.saveLabel
        nameFilters: host.dialogs.imageFilters
        defaultSuffix: "png"
        onAccepted: host.dialogs.chosen(selectedFile)
        onRejected: host.dialogs.cancelled()
    }

    Connections {
        target: host.dialogs
        function onSaveRequested(folder, suggestedFile) {
            saveDialog.currentFolder = folder
            saveDialog.selectedFile = suggestedFile
            saveDialog.open()
        }
        function onImageSaveRequested(folder, suggestedFile) {
            imageDialog.currentFolder = folder
            imageDialog.selectedFile = suggestedFile
            imageDialog.open()
        }
        function onOpenRequested(folder) {
            openDialog.currentFolder = folder
            openDialog.open()
        }
        // Through the dialog itself: closing its window alone leaves it counting as open, and
        // it would not open again.
        function onCloseRequested() {
            for (const dialog of [saveDialog, openDialog, imageDialog]) {
                if (dialog.visible)
                    dialog.reject()
            }
        }
    }
}
