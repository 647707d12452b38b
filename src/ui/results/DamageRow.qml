import QtQuick
import Lumvarro

// One damage row: the title, the three figures and three overlaid bars, critical painted first and
// non-critical last. Nothing of the row is ever cut: the title wraps, and the three figures stand
// on one line where the row is wide enough and wrap between their pairs where it is not. A bar
// longer than the row stops at the row's edge, where a notch shows that it runs on. The properties
// are the roles of a damage row list, so the row serves as its delegate.
Column {
    id: row

    required property string title
    required property color titleColor
    required property string nonCritCaption
    required property string expectedCaption
    required property string critCaption
    required property string nonCritText
    required property string expectedText
    required property string critText
    required property color nonCritColor
    required property color expectedColor
    required property color critColor
    required property color nonCritTextColor
    required property color expectedTextColor
    required property color critTextColor
    required property real nonCritWidth
    required property real expectedWidth
    required property real critWidth

    width: parent ? parent.width : implicitWidth
    bottomPadding: 4

    SelectableText {
        width: row.width
        wrapMode: Text.Wrap
        text: row.title
        color: row.titleColor
        font.pixelSize: 15
        lineHeight: 1.1
    }
    Flow {
        objectName: "figures"
        width: row.width

        FigurePair {
            caption: row.nonCritCaption
            figure: row.nonCritText
            figureColor: row.nonCritTextColor
        }
        FigurePair {
            caption: row.expectedCaption
            figure: row.expectedText
            figureColor: row.expectedTextColor
        }
        FigurePair {
            caption: row.critCaption
            figure: row.critText
            figureColor: row.critTextColor
            figureLineHeight: 1.1
        }
    }
    BarStrip {
        width: row.width

        StatBar {
            objectName: "critBar"
            barWidth: row.critWidth
            barColor: row.critColor
        }
        StatBar {
            objectName: "expectedBar"
            barWidth: row.expectedWidth
            barColor: row.expectedColor
        }
        StatBar {
            objectName: "nonCritBar"
            barWidth: row.nonCritWidth
            barColor: row.nonCritColor
        }
    }
}
