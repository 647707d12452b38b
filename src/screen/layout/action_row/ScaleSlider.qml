import QtQuick
import QtQuick.Controls
import Lumvarro

// A labelled slider from 1 to 10 in whole steps, 300 wide, showing its value.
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
    }

    PlainLabel {
        id: valueLabel
        anchors.verticalCenter: parent.verticalCenter
        text: scale.value.toString()
    }
}
