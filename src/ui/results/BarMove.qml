import QtQuick

// How a bar moves to a new width: over 500 ms along the ease-in curve. A bar takes it as the
// animation of a Behavior on its width, enabled while no slider is held (a dragged slider's bars
// follow it at once).
NumberAnimation {
    duration: 500
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
}
