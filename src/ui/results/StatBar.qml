import QtQuick
import Lumvarro

// One bar of height 20, a segment of a stacked bar (a Row of them). A change of width moves over
// 500 ms along the ease-in curve, and a change of colour fades along with it, in a few steps shared
// by every moving bar (BarMotion). A bar shown for the first time is drawn at once, and so is every
// change while a slider is held or `atOnce` holds, and a move shorter than `shortestMove`, which
// would hardly show as motion. The width, colour and shortest move it is given are its motion's
// own properties, so a new width goes straight into its motion.
Rectangle {
    id: bar

    property alias barWidth: motion.target
    property alias barColor: motion.targetColor
    property alias shortestMove: motion.shortestMove
    property bool atOnce: false

    height: 20
    color: motion.color

    BarMotion {
        id: motion

        // Its width, written as it moves.
        drives: bar
        drivenProperty: "width"
        immediate: SliderDrag.active || bar.atOnce
        shortestMove: 10
    }
}
