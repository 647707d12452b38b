import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Lumvarro

// A round arrow button of the sub-stat dialog: the arrow in the theme's primary colour, its
// light primary colour under the pointer. Held down it steps again and again; its hint says so.
RoundButton {
    id: button

    required property url iconSource
    required property ThemeController theme
    property string hint

    flat: true
    autoRepeat: true
    implicitWidth: 34
    implicitHeight: 34
    padding: 0

    ToolTip.visible: hovered && !pressed && hint !== ""
    ToolTip.delay: 800
    ToolTip.text: hint

    contentItem: IconImage {
        source: button.iconSource
        sourceSize.width: 24
        sourceSize.height: 24
        fillMode: Image.Pad
        color: button.theme.primaryText
    }
    background: Rectangle {
        radius: width / 2
        color: button.hovered || button.pressed ? button.theme.lightPrimary : "transparent"
    }
}
