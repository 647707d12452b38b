import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A checkbox before its text; it reports its new state, and its check follows the model again.
// Its box is drawn at once in its new state: the style's box animates every change of state and
// of the theme's colour, and a row kept for another character would keep the window drawing for
// nothing but that.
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

    indicator: Rectangle {
        x: box.leftPadding
        y: box.topPadding + (box.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 2
        color: box.checked ? box.Material.accentColor : "transparent"
        border.width: box.checked ? 0 : 2
        border.color: box.Material.secondaryTextColor

        Image {
            anchors.centerIn: parent
            width: 14
            height: 14
            visible: box.checked
            source: "qrc:/assets/images/options/check_on_fill.svg"
        }
    }
}
