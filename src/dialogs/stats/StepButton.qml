import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Lumvarro

// A round arrow button of the sub-stat dialog: the arrow in the theme's primary colour, its
// light primary colour under the pointer.
RoundButton {
    id: button

    required property url iconSource
    required property ThemeController theme

    flat: true
    implicitWidth: 44
    implicitHeight: 44

    contentItem: IconImage {
        source: button.iconSource
        sourceSize.width: 24
        sourceSize.height: 24
        fillMode: Image.Pad
        color: button.theme.primary
    }
    background: Rectangle {
        radius: width / 2
        color: button.hovered || button.pressed ? button.theme.lightPrimary : "transparent"
    }
}
