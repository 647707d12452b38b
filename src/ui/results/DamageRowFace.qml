import QtQuick
import Lumvarro

// What a damage row draws: the title, the three figures and three overlaid bars, critical painted
// first and non-critical last. Nothing of the row is ever cut: the title wraps, and the three
// figures stand on one line where the row is wide enough and wrap between their pairs where it is
// not. A bar longer than the row stops at the row's edge, where a notch shows that it runs on.
// Every text, colour and width is read straight from `values`, the entry's model object (one role
// per value), so a changed value re-evaluates the one binding that shows it.
Column {
    id: face

    required property QtObject values
    // The colour the row lies on (its card's middle, opaque over a solid colour): the bars paint
    // the colours they leave there instead of blending them.
    property color backdrop: "transparent"
    // Bars move at once while a slider is held.
    readonly property bool barsAtOnce: SliderDrag.active

    width: parent ? parent.width : implicitWidth
    bottomPadding: 4

    SelectableText {
        width: face.width
        wrapMode: Text.Wrap
        text: face.values.title
        color: face.values.titleColor
        font.pixelSize: 15
        lineHeight: 1.1
    }
    Flow {
        objectName: "figures"
        width: face.width

        FigurePair {
            caption: face.values.nonCritCaption
            figure: face.values.nonCritText
            figureColor: face.values.nonCritTextColor
        }
        FigurePair {
            caption: face.values.expectedCaption
            figure: face.values.expectedText
            figureColor: face.values.expectedTextColor
        }
        FigurePair {
            caption: face.values.critCaption
            figure: face.values.critText
            figureColor: face.values.critTextColor
            figureLineHeight: 1.1
        }
    }
    BarStrip {
        width: face.width

        // The three bars as one node: they change together, and the renderer's cost of a frame
        // grows with its changed nodes. Each bar moves to its new width (BarMove) and fades to its
        // new colour (BarFade).
        OverlaidBars {
            id: bars

            objectName: "damageBars"
            backdrop: face.backdrop
            height: 20
            bottomWidth: face.values.critWidth
            middleWidth: face.values.expectedWidth
            topWidth: face.values.nonCritWidth
            bottomColor: SmallFills.fill(face.values.critColor)
            middleColor: SmallFills.fill(face.values.expectedColor)
            topColor: SmallFills.fill(face.values.nonCritColor)

            Behavior on bottomWidth {
                enabled: !face.barsAtOnce

                BarMove {}
            }
            Behavior on middleWidth {
                enabled: !face.barsAtOnce

                BarMove {}
            }
            Behavior on topWidth {
                enabled: !face.barsAtOnce

                BarMove {}
            }
            Behavior on bottomColor {
                enabled: !face.barsAtOnce

                BarFade {}
            }
            Behavior on middleColor {
                enabled: !face.barsAtOnce

                BarFade {}
            }
            Behavior on topColor {
                enabled: !face.barsAtOnce

                BarFade {}
            }
        }
    }
}
