import QtQuick
import Lumvarro

// One artifact card: slot icon, title and main stat; the "Star" and "Lv" sliders; the sub-stat
// summary, which opens the slot's sub-stat dialog. Where the column is narrow the three parts
// wrap onto further lines instead of shrinking to unreadable text; only a part wider than the
// whole column shrinks the card.
ScaleDownBox {
    id: artifact

    required property AppContext app
    required property int slot
    required property var icon
    required property string title
    required property string fixedMainStat
    required property string mainStatHandler
    required property var mainStatItems
    required property int mainStatIndex
    required property string mainStatText
    required property var star
    required property var level
    required property string summary

    objectName: "artifactRow" + slot
    centred: true

    Flow {
        width: Math.max(artifact.width, summaryCard.width)
        spacing: 8
        topPadding: 6
        bottomPadding: 6

        Column {
            width: 170
            spacing: 2

            PictureCard {
                picture: artifact.icon
                boxSize: 50
                onTapped: artifact.app.inputs.slotIconTapped()
            }
            PlainText {
                text: artifact.title
                font.pixelSize: 15
            }
            PlainText {
                objectName: "fixedMainStat"
                // Can be made empty: see ViewportWatch.
                ViewportWatch.enabled: false
                visible: artifact.fixedMainStat !== ""
                text: artifact.fixedMainStat
                font.pixelSize: 15
            }
            ValueDropDown {
                objectName: "mainStat"
                visible: artifact.fixedMainStat === ""
                width: 170
                fontSize: 13
                model: artifact.mainStatItems
                selectedIndex: artifact.mainStatIndex
                selectedText: artifact.mainStatText
                onPicked: value => artifact.app.handlers.invoke(artifact.mainStatHandler, value)
            }
        }

        Column {
            width: 160

            LabelledSlider {
                width: parent.width
                captionWidth: 60
                row: artifact.star
                theme: artifact.app.theme
                onMoved: (handler, value) => artifact.app.handlers.invoke(handler, value)
            }
            LabelledSlider {
                width: parent.width
                captionWidth: 60
                row: artifact.level
                theme: artifact.app.theme
                onMoved: (handler, value) => artifact.app.handlers.invoke(handler, value)
            }
        }

        Rectangle {
            id: summaryCard
            objectName: "summaryCard"
            width: 170
            height: 100
            radius: 10
            color: "white"
            border.color: "#1f000000"

            PlainText {
                objectName: "summary"
                anchors.fill: parent
                anchors.margins: 4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: artifact.summary
                font.pixelSize: 15
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                wrapMode: Text.Wrap
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: artifact.app.inputs.showSubStats(artifact.slot)
            }
        }
    }
}
