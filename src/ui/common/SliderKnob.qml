import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The handle of a horizontal slider, drawn as the style's own: a round knob in the accent colour
// that grows while pressed, with the style's ripple around it. The ripple is made the first time
// the slider is pressed, hovered or focused and kept from then on: a ripple at rest draws
// nothing, yet the renderer walks its node in every frame.
Item {
    id: knob

    required property T.Slider control

    x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
    y: control.topPadding + (control.availableHeight - height) / 2
    implicitWidth: 13
    implicitHeight: 13

    Rectangle {
        width: parent.width
        height: parent.height
        radius: width / 2
        scale: knob.control.pressed ? 1.5 : 1
        color: knob.control.enabled ? knob.control.Material.accentColor
                                    : knob.control.Material.sliderDisabledColor

        Behavior on scale {
            NumberAnimation {
                duration: 250
            }
        }
    }
    RippleOnDemand {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: 22
        height: 22
        wanted: knob.control.pressed || knob.control.visualFocus || knob.control.hovered

        Ripple {
            anchors.fill: parent
            pressed: knob.control.pressed
            active: knob.control.pressed || knob.control.visualFocus
                    || (enabled && knob.control.hovered)
            color: knob.control.Material.highlightedRippleColor
        }
    }
}
