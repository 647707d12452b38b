import QtQuick
import Lumvarro

// One row of a damage panel: a damage row (title, three figures, three bars) or a bar row (a
// label over one bar), whichever the entry is; only that one is made. An entry that turns into
// the other kind in place (another character's block) swaps its row; a spare entry (kept for the
// next character with more rows) hides. The row reads its values, typed, from the entry's
// `cells`: each binding that shows a value is told of that value's changes alone, and making an
// entry sets no value the row does not show. Given a `culling`, the
// row is drawn only while some of it lies in view; it keeps its place and size either way, and
// the changes of its row in `rows` that keep its size wait there while it is out of view.
Loader {
    id: entry

    required property bool isBar
    required property bool spare
    required property EntryCells cells
    required property int index
    property ViewportCulling culling: null
    property RowListModel rows: null
    property bool onScreen: true

    objectName: isBar ? "damageBarEntry" : "damageEntry"
    visible: !spare
    width: parent ? parent.width : 0
    sourceComponent: isBar ? barRow : damageRow

    Component.onCompleted: culling?.watch(entry, rows)

    // Stands after the row in painting order, so a row hidden out of view leaves the scene's
    // tree: Qt keeps the node of a hidden item that no shown item follows, and the renderer then
    // walks it in every frame and takes in the changes it is told while out of view.
    Item {
        z: 1
    }

    Component {
        id: damageRow

        DamageRowFace {
            visible: entry.onScreen
            values: entry.cells
        }
    }
    Component {
        id: barRow

        StatBarRowFace {
            visible: entry.onScreen
            values: entry.cells
        }
    }
}
