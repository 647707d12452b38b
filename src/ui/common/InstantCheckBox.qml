import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A checkbox whose box is drawn at once in its new state: the style's box animates every change
// of state and of the theme's colour, and the window would keep drawing for nothing but that, a
// quarter of a second of frames for each change.
CheckBox {
    id: box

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
