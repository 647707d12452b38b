import QtQuick
import Lumvarro

// The stat-entry dialogs of the input cards: weapon picker, the two set pickers and the sub-stat
// dialog; each is made when its model first asks it to open.
Item {
    id: host

    required property AppContext app

    LazyDialog {
        model: host.app.statDialogs.weaponPicker
        sourceComponent: PickerDialog {
            objectName: "weaponPicker"
            picker: host.app.statDialogs.weaponPicker
            pictureSize: 140
            rowHeight: 150
            nameWidth: 200
        }
    }
    LazyDialog {
        model: host.app.statDialogs.setPickerA
        sourceComponent: PickerDialog {
            objectName: "setPickerA"
            picker: host.app.statDialogs.setPickerA
        }
    }
    LazyDialog {
        model: host.app.statDialogs.setPickerB
        sourceComponent: PickerDialog {
            objectName: "setPickerB"
            picker: host.app.statDialogs.setPickerB
        }
    }
    LazyDialog {
        model: host.app.statDialogs.subStats
        sourceComponent: SubStatDialog {
            stats: host.app.statDialogs.subStats
            theme: host.app.theme
            messages: host.app.home.messages
        }
    }
}
