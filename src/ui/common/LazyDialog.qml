import QtQuick

// Holds a dialog the window's first frame does not show, so that start-up does not make it: the
// dialog is made the first time its model asks it to open (the model's openRequested()) and opened
// at once; from then on it stays and answers its model itself.
Loader {
    id: holder

    // The dialog's model, which tells openRequested() when the dialog is to open.
    required property QtObject model

    active: false

    Connections {
        target: holder.active ? null : holder.model
        function onOpenRequested() {
            holder.active = true
            holder.item.open()
        }
    }
}
