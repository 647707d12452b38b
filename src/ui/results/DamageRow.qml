import QtQuick
import Lumvarro

// One damage row as the delegate of a damage row list shown through EntryCells: its values, read
// from the row's cells, drawn by DamageRowFace.
DamageRowFace {
    required property EntryCells cells

    values: cells
}
