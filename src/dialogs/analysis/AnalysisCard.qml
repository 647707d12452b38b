import QtQuick
import Lumvarro

// One analysis card at its fixed size: icon box, target line, subtitle and the gain rows, the free
// height spread evenly before, between and after them; or the icon and the no-analysis text. A
// row's second pair wraps under its first where both do not fit the card's width.
Item {
    id: card

    required property var card
    signal tapped

    width: card.card.width
    height: card.card.height

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: area.pressed ? "#1e2196f3" : "#fafafa"
        border.color: "#1f000000"
    }

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }

    Column {
        id: items

        // The Column places only visible items of non-zero height (not the Repeater).
        readonly property var placed: Array.prototype.filter.call(
                                           children, item => item.visible && item.height > 0)
        readonly property real contentHeight: placed.reduce((sum, item) => sum + item.height, 0)
        readonly property real gap: Math.max(0, (card.height - contentHeight) / (placed.length + 1))

        width: card.width
        topPadding: gap
        spacing: gap

        PictureCard {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: card.card.iconBox
            picture: card.card.icon
            tappable: false
        }
        PlainText {
            objectName: "targetLine"
            width: parent.width
            visible: !card.card.noAnalysis
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.card.targetLine
            font.pixelSize: 20
            color: "black"
        }
        PlainText {
            width: parent.width
            visible: !card.card.noAnalysis
            horizontalAlignment: Text.AlignHCenter
            text: card.card.subtitle
            font.pixelSize: 10
            color: "black"
        }
        PlainText {
            objectName: "noAnalysisText"
            width: parent.width
            visible: card.card.noAnalysis
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.card.message
            font.pixelSize: 20
            color: "black"
        }
        Repeater {
            model: card.card.rows

            // A row's pairs keep to the card: a pair that does not fit beside the first goes
            // under it, never over the card's edge.
            delegate: Flow {
                required property var modelData

                objectName: "gainRow"
                x: 12
                width: card.width - 24
                spacing: 10

                Repeater {
                    model: parent.modelData

                    delegate: Row {
                        required property var modelData

                        spacing: 10

                        PlainText {
                            text: parent.modelData.label
                            font.pixelSize: 15
                            color: parent.modelData.color
                        }
                        PlainText {
                            objectName: "gainText"
                            text: parent.modelData.gain
                            font.pixelSize: 15
                            color: parent.modelData.color
                        }
                    }
                }
            }
        }
    }
}
