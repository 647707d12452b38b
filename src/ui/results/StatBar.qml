import QtQuick
import Lumvarro

// One bar of height 20. A change of width or colour moves over 500 ms along the ease-in curve; a
// bar shown for the first time is drawn at once, and so is every change while a slider is held.
// A move shorter than `shortestMove` is drawn at once as well: it would hardly show as motion,
// while each frame of an animation redraws the window.
Rectangle {
    id: bar

    required property real barWidth
    required property color barColor
    property real shortestMove: 10

    width: barWidth
    height: 20
    color: barColor

    Behavior on width {
        id: widthMove

        enabled: !SliderDrag.active

        NumberAnimation {
            duration: Math.abs(widthMove.targetValue - bar.width) < bar.shortestMove ? 0 : 500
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
