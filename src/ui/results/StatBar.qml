import QtQuick
import Lumvarro

// One bar of height 20: a segment of a stacked bar (a Row of them) or one of a damage row's three
// overlaid bars. A change of width moves over 500 ms along the ease-in curve (BarMove), and a
// change of colour fades along with it (BarFade); every change while a slider is held is drawn at
// once.
Rectangle {
    id: bar

    property real barWidth
    property color barColor

    height: 20
    width: barWidth
    color: barColor

    Behavior on width {
        enabled: !SliderDrag.active

        BarMove {}
    }
    Behavior on color {
        enabled: !SliderDrag.active

        BarFade {}
    }
}
