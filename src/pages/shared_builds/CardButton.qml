import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A full-width raised button of a content card: white icon and label on a colour.
Button {
    id: button

    property color fill

    width: parent ? parent.width : implicitWidth
    height: 40
    highlighted: true
    Material.accent: fill
    Material.foreground: "white"
    icon.color: "white"
    icon.width: 24
    icon.height: 24
}
