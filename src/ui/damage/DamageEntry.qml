import QtQuick
import Lumvarro

// One row of a damage panel: a damage row (title, three figures, three bars) or a bar row (a
// label over one bar), whichever the entry is; only that one is made. An entry that turns into
// the other kind in place (another character's block) swaps its row. The row reads its values
// from the entry's `model`, one role each: a change re-evaluates only the bindings of the values
// that moved.
Loader {
    id: entry

    required property bool isBar
    required property QtObject model

    objectName: isBar ? "damageBarEntry" : "damageEntry"
    width: parent ? parent.width : 0
    sourceComponent: isBar ? barRow : damageRow

    Component {
        id: damageRow

        DamageRowFace {
            values: entry.model
        }
    }
    Component {
        id: barRow

        StatBarRowFace {
            values: entry.model
        }
    }
}
