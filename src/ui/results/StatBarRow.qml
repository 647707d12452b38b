import QtQuick
import Lumvarro

// One bar row as the delegate of a bar row list: a label over one bar of a value that is not a
// damage triple, drawn by StatBarRowFace. Its value line shows where the list has one.
StatBarRowFace {
    required property QtObject model

    values: model
}
