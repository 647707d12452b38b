import QtQuick

// How a bar's colour fades to a new one: along with its move (BarMove).
ColorAnimation {
    duration: 500
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
}
