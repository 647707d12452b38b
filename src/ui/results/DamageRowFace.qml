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

        // Three bars over one another from the same left edge, as wide as the widest: critical
        // below, non-critical on top.
        Item {
            objectName: "damageBars"
            width: Math.max(critBar.width, expectedBar.width, nonCritBar.width)
            height: 20

            StatBar {
                id: critBar

                objectName: "critBar"
                barWidth: face.values.critWidth
                barColor: face.values.critColor
            }
            StatBar {
                id: expectedBar

                objectName: "expectedBar"
                barWidth: face.values.expectedWidth
                barColor: face.values.expectedColor
            }
            StatBar {
                id: nonCritBar

                objectName: "nonCritBar"
                barWidth: face.values.nonCritWidth
                barColor: face.values.nonCritColor
            }
        }
    }
}
