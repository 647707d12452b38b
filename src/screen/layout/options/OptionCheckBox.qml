import QtQuick
import Lumvarro

// A checkbox before its text; it reports its new state, and its check follows the model again.
// Its box is drawn at once (a row kept for another character would otherwise keep the window
// drawing for nothing but the box).
InstantCheckBox {
    id: box

    // The state the model holds.
    required property bool checkedInModel

    signal toggledTo(bool checked)

    checked: checkedInModel
    font.pixelSize: 14
    onToggled: {
        toggledTo(checked)
        checked = Qt.binding(() => box.checkedInModel)
    }
}
