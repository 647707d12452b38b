import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Lumvarro

// The background of a raised control (an action button, the speed dial, a drop-down box): its
// filled shape over a soft bottom edge of shadow, with the style's ripple (made when first
// wanted). It is drawn without the style's elevation layer, which paints the control into a
// picture of its own and makes every frame of the window after a change paint that picture again.
Item {
    id: background

    // The control it stands behind: its press, hover and focus drive the ripple.
    required property Item control
    required property color fill
    property real radius: 2

    implicitWidth: 64
    implicitHeight: control.Material.buttonHeight

    // The shadow, a pixel lower, under the filled shape.
    Rectangle {
        y: 1
        width: parent.width
        height: parent.height
        radius: background.radius
        color: "#33000000"
    }
    Rectangle {
        width: parent.width
        height: parent.height
        radius: background.radius
        color: background.fill
    }
    RippleOnDemand {
        width: parent.width
        height: parent.height
        wanted: background.control.down || background.control.visualFocus
                || background.control.hovered

        Ripple {
            anchors.fill: parent
            clipRadius: background.radius
            pressed: background.control.pressed
            anchor: background.control
            active: background.control.enabled
                    && (background.control.down || background.control.visualFocus
                        || background.control.hovered)
            color: background.control.Material.rippleColor
        }
    }
}
