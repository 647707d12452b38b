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
        nameFilters: ["Text files (*.txt)"]
        onAccepted: host.dialogs.chosen(selectedFile)
        onRejected: host.dialogs.cancelled()
    }

    FileDialog {
        id: openDialog
        objectName: "textOpenDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Text files (*.txt)"]
        onAccepted: host.dialogs.chosen(selectedFile)
        onRejected: host.dialogs.cancelled()
    }

    FileDialog {
        id: imageDialog
        objectName: "imageSaveDialog"
        fileMode: FileDialog.SaveFile
        acceptLabel: host.dialogs.saveLabel
        nameFilters: ["PNG images (*.png)"]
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
    }
}
