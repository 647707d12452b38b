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
        // grows with its changed nodes. Each motion writes its bar's width into them as it moves.
        OverlaidBars {
            id: bars

            objectName: "damageBars"
            backdrop: face.backdrop
            height: 20
            bottomColor: SmallFills.fill(critMotion.color)
            middleColor: SmallFills.fill(expectedMotion.color)
            topColor: SmallFills.fill(nonCritMotion.color)

            BarMotion {
                id: critMotion

                drives: bars
                drivenProperty: "bottomWidth"
                target: face.values.critWidth
                targetColor: face.values.critColor
                immediate: face.barsAtOnce
                shortestMove: 10
            }
            BarMotion {
                id: expectedMotion

                drives: bars
                drivenProperty: "middleWidth"
                target: face.values.expectedWidth
                targetColor: face.values.expectedColor
                immediate: face.barsAtOnce
                shortestMove: 10
            }
            BarMotion {
                id: nonCritMotion

                drives: bars
                drivenProperty: "topWidth"
                target: face.values.nonCritWidth
                targetColor: face.values.nonCritColor
                immediate: face.barsAtOnce
                shortestMove: 10
            }
        }
    }
}
