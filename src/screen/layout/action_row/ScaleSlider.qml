import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// A labelled slider from 1 to 10 in whole steps, 300 wide, showing its value. Unlike the theme's
// sliders it is grey: its active part and handle grey, the rest of the track grey 200.
Row {
    id: scale

    property string label
    property int value: 10
    signal moved(real value)

    width: 300
    spacing: 6

    SelectableText {
        anchors.verticalCenter: parent.verticalCenter
        text: scale.label
        color: "black"
        font.pixelSize: 15
    }

    Slider {
        id: slider
        objectName: "slider"
        anchors.verticalCenter: parent.verticalCenter
        width: 300 - x - valueLabel.width - 12
        from: 1
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: scale.value
        onMoved: scale.moved(slider.value)
        onPressedChanged: SliderDrag.hold(slider, pressed)
        Material.accent: "#9e9e9e"  // grey

        // Every arrow key moves it.
        SliderArrowKeys {
            slider: slider
        }

        handle: SliderKnob {
            control: slider
        }
        background: Rectangle {
            objectName: "track"
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            implicitWidth: 200
            implicitHeight: 4
            width: slider.availableWidth
            height: 4
            color: "#eeeeee"  // grey 200

            Rectangle {
                objectName: "activeTrack"
                width: slider.visualPosition * parent.width
                height: parent.height
                color: slider.Material.accentColor
            }
        }
    }

    PlainLabel {
        id: valueLabel
        anchors.verticalCenter: parent.verticalCenter
        text: scale.value.toString()
    }
}
