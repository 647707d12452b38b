import QtQuick
import Lumvarro

// What a damage row draws: the title, the three figures and three overlaid bars, critical painted
// first and non-critical last. Nothing of the row is ever cut: the title wraps, and the three
// figures stand on one line where the row is wide enough and wrap between their pairs where it is
// not. A bar longer than the row stops at the row's edge, where a notch shows that it runs on.
// Every text, colour and width is read straight from `values`, the entry's values, typed, each
// with its own signal, so a changed value re-evaluates the one binding that shows it.
Column {
    id: face

    required property EntryCells values
    // Bars move at once while a slider is held and while the row is hidden: a row out of view
    // takes the widths it missed as it comes into view, and shows them at once.
    readonly property bool barsAtOnce: SliderDrag.active || !face.visible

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

        // Three bars over one another from the same left edge, as wide as the widest. Each motion
        // writes its bar's width as it moves.
        Item {
            objectName: "damageBars"
            width: Math.max(critBar.width, expectedBar.width, nonCritBar.width)
            height: 20

            Rectangle {
                id: critBar

                objectName: "critBar"
                height: 20
                color: critMotion.color
            }
            Rectangle {
                id: expectedBar

                objectName: "expectedBar"
                height: 20
                color: expectedMotion.color
            }
            Rectangle {
                id: nonCritBar

                objectName: "nonCritBar"
                height: 20
                color: nonCritMotion.color
            }
            BarMotion {
                id: critMotion

                drives: critBar
                drivenProperty: "width"
                target: face.values.critWidth
                targetColor: face.values.critColor
                immediate: face.barsAtOnce
                shortestMove: 10
            }
            BarMotion {
                id: expectedMotion

                drives: expectedBar
                drivenProperty: "width"
                target: face.values.expectedWidth
                targetColor: face.values.expectedColor
                immediate: face.barsAtOnce
                shortestMove: 10
            }
            BarMotion {
                id: nonCritMotion

                drives: nonCritBar
                drivenProperty: "width"
                target: face.values.nonCritWidth
                targetColor: face.values.nonCritColor
                immediate: face.barsAtOnce
                shortestMove: 10
            }
        }
    }
}
