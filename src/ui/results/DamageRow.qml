import QtQuick
import Lumvarro

// One damage row as the delegate of a damage row list: its values, one role each, drawn by
// DamageRowFace.
DamageRowFace {
    required property QtObject model

    values: model
}
