import QtQuick

// One bar of height 20. A change of width or colour moves over 500 ms along the ease-in curve; a
// bar shown for the first time is drawn at once.
Rectangle {
    required property real barWidth
    required property color barColor

    width: barWidth
    height: 20
    color: barColor

    Behavior on width {
        NumberAnimation {
            duration: 500
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
    }
    Behavior on color {
        ColorAnimation {
            duration: 500
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
    }
}
