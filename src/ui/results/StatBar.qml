import QtQuick
import Lumvarro

// One bar of height 20. A change of width or colour moves over 500 ms along the ease-in curve; a
// bar shown for the first time is drawn at once, and so is every change while a slider is held.
Rectangle {
    required property real barWidth
    required property color barColor

    width: barWidth
    height: 20
    color: barColor

    Behavior on width {
        enabled: !SliderDrag.active

        NumberAnimation {
            duration: 500
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
    }
    Behavior on color {
        enabled: !SliderDrag.active

        ColorAnimation {
            duration: 500
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
    }
}
