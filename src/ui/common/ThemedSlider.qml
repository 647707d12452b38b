import QtQuick
import QtQuick.Controls
import Lumvarro

// A slider in the theme's colours: the primary colour before the handle, the light primary after
// it; `label` shows above the handle while it is dragged.
Slider {
    id: slider

    required property ThemeController theme
    property string label

    snapMode: stepSize > 0 ? Slider.SnapAlways : Slider.NoSnap
    onPressedChanged: SliderDrag.hold(slider, pressed)

    // How far an arrow key moves a slider without stops: its value's unit.
    property real keyStep: 1

    // Every arrow key moves it, by its stop or by `keyStep`.
    SliderArrowKeys {
        slider: slider
        step: slider.keyStep
    }

    ToolTip.visible: pressed && label !== ""
    ToolTip.text: label

    handle: SliderKnob {
        control: slider
    }
    // The track, with its filled part over its start.
    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: slider.theme.lightPrimary

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: slider.theme.primary
        }
    }
}
