import QtQuick

// A strip of bars, 20 high, as wide as its parent gives it. Its bars (its children) keep their
// lengths; where one runs past the strip's edge the strip cuts it there and a notch at the edge
// shows that it runs on, so no bar ever leaves its panel.
Item {
    id: strip

    readonly property bool runsOver: childrenRect.width > width + 0.5

    height: 20
    clip: runsOver

    Rectangle {
        objectName: "runsOnNotch"
        visible: strip.runsOver
        z: 1
        x: Math.max(0, strip.width - 12)
        y: -4
        width: 3
        height: 28
        rotation: 20
        color: "white"
    }
}
