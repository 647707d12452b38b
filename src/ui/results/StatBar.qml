import QtQuick
import Lumvarro

// One bar of height 20, a segment of the StackedBars it stands in, which paints it. A change of
// width moves over 500 ms along the ease-in curve (BarMove), and a change of colour fades along
// with it; a bar shown for the first time is drawn at once, and so is every change while a slider
// is held.
BarSegment {
    id: bar

    property real barWidth
    property color barColor

    height: 20
    width: barWidth
    fill: SmallFills.fill(barColor)

    Behavior on width {
        enabled: !SliderDrag.active

        BarMove {}
    }
    Behavior on fill {
        enabled: !SliderDrag.active

        BarFade {}
    }
}
