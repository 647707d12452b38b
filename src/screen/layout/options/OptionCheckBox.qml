import QtQuick
import QtQuick.Controls

// A checkbox before its text; it reports its new state, and its check follows the model again.
CheckBox {
    id: box

    required property var row

    signal toggledTo(bool checked)

    text: row.text
    checked: row.checked
    font.pixelSize: 14
    onToggled: {
        toggledTo(checked)
        checked = Qt.binding(() => box.row.checked)
    }
}
