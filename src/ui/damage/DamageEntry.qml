import QtQuick
import Lumvarro

// One row of a damage panel: a damage row (title, three figures, three bars) or a bar row (a
// label over one bar), whichever the entry is. Each kind's row is made the first time the entry
// shows that kind and kept, hidden while the entry shows the other: an entry that turns into the
// other kind in place (another character's block) and back makes nothing. The row reads its
// values from the entry's `model`, one role each: a change re-evaluates only the bindings of the
// values that moved. A spare entry (kept for a longer list) hides.
Item {
    id: entry

    required property bool isBar
    required property bool spare
    required property QtObject model

    // Makes the row of the kind shown, if it is not made yet.
    function makeShownRow() {
        if (isBar)
            barRow.active = true
        else
            damageRow.active = true
    }

    objectName: isBar ? "damageBarEntry" : "damageEntry"
    visible: !spare
    width: parent ? parent.width : 0
    height: isBar ? barRow.height : damageRow.height

    Component.onCompleted: makeShownRow()
    onIsBarChanged: makeShownRow()

    Loader {
        id: damageRow

        active: false
        visible: !entry.isBar
        width: entry.width

        sourceComponent: DamageRowFace {
            values: entry.model
        }
    }
    Loader {
        id: barRow

        active: false
        visible: entry.isBar
        width: entry.width

        sourceComponent: StatBarRowFace {
            values: entry.model
        }
    }
}
