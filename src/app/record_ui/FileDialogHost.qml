import QtQuick
import QtQuick.Dialogs
import Lumvarro

// Shows the system's file dialogs that the build record's channels and the damage card ask for.
Item {
    id: host

    required property QmlFileDialogs dialogs

    FileDialog {
        id: saveDialog
        fileMode: FileDialog.SaveFile
        acceptLabel: host.dialogs.saveLabel
        nameFilters: ["Text files (*.txt)"]
        onAccepted: host.dialogs.chosen(selectedFile)
        onRejected: host.dialogs.cancelled()
    }

    FileDialog {
        id: openDialog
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
        function onSaveRequested(suggestedName) {
            saveDialog.selectedFile = suggestedName
            saveDialog.open()
        }
        function onImageSaveRequested(folder, suggestedFile) {
            imageDialog.currentFolder = folder
            imageDialog.selectedFile = suggestedFile
            imageDialog.open()
        }
        function onOpenRequested() {
            openDialog.open()
        }
    }
}
