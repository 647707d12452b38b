import QtQuick
import QtQuick.Controls
import Lumvarro

// A round arrow button of the sub-stat dialog: the arrow in the theme's primary colour, its
// light primary colour under the pointer.
RoundButton {
    id: button

    required property string glyph
    required property ThemeController theme

    flat: true
    implicitWidth: 44
    implicitHeight: 44

    contentItem: Text {
        text: button.glyph
        color: button.theme.primary
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: width / 2
        color: button.hovered || button.pressed ? button.theme.lightPrimary : "transparent"
    }
}
