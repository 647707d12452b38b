import QtQuick
import Lumvarro

// The stat-entry dialogs of the input cards: weapon picker, the two set pickers and the sub-stat
// dialog; each opens when its model asks.
Item {
    id: host

    required property AppContext app

    PickerDialog {
        objectName: "weaponPicker"
        picker: host.app.statDialogs.weaponPicker
        pictureSize: 140
        rowHeight: 150
        nameWidth: 200
    }
    PickerDialog {
        objectName: "setPickerA"
        picker: host.app.statDialogs.setPickerA
    }
    PickerDialog {
        objectName: "setPickerB"
        picker: host.app.statDialogs.setPickerB
    }
    SubStatDialog {
        stats: host.app.statDialogs.subStats
        theme: host.app.theme
    }
}
