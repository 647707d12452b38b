import QtQuick
import QtQuick.Controls
import Lumvarro

// One damage row: the title, the three figures and three overlaid bars, critical painted first and
// non-critical last. A row wider than its parent scrolls sideways. The properties are the roles of
// a damage row list, so the row serves as its delegate.
Flickable {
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
    implicitWidth: content.width
    height: content.height
    contentWidth: content.width
    contentHeight: content.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.horizontal: ScrollBar {
        interactive: false
        policy: row.contentWidth > row.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    Column {
        id: content

        bottomPadding: 4

        SelectableText {
            text: row.title
            color: row.titleColor
            font.pixelSize: 15
            lineHeight: 1.1
        }
        Row {
            SelectableText {
                text: row.nonCritCaption
                color: "black"
                font.pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                text: row.nonCritText
                color: row.nonCritTextColor
                font.pixelSize: 15
            }
            SelectableText {
                text: row.expectedCaption
                color: "black"
                font.pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                text: row.expectedText
                color: row.expectedTextColor
                font.pixelSize: 15
            }
            SelectableText {
                text: row.critCaption
                color: "black"
                font.pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                text: row.critText
                color: row.critTextColor
                font.pixelSize: 15
                lineHeight: 1.1
            }
        }
        Item {
            width: childrenRect.width
            height: 20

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
}
