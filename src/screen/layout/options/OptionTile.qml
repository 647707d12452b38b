import QtQuick
import QtQuick.Controls
import Lumvarro

// An expandable tile of the options panel: its black header opens and closes it; its rows flow
// from the left, wrapping as the width needs.
Column {
    id: tile

    required property AppContext app
    required property OptionTileModel tileModel
    property bool expanded: tileModel.startsExpanded

    visible: tileModel.shown

    AbstractButton {
        objectName: "tileHeader"
        width: parent.width
        height: 44
        onClicked: tile.expanded = !tile.expanded

        contentItem: Item {
            PlainText {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: tile.tileModel.title
                color: "black"
                font.pixelSize: 16
            }
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "qrc:/assets/images/options/expand.svg"
                rotation: tile.expanded ? 180 : 0
            }
        }
        background: Rectangle {
            color: parent.hovered ? "#0f000000" : "transparent"
            radius: 4
        }
    }

    Flow {
        objectName: "tileRows"
        width: parent.width
        visible: tile.expanded
        spacing: 6
        bottomPadding: 8

        // The rows of a closed tile are made when it opens, so redraws do not build or update
        // controls nobody sees.
        Repeater {
            model: tile.expanded ? tile.tileModel.rows : null

            OptionRowDelegate {
                app: tile.app
                tileModel: tile.tileModel
                available: tile.width
            }
        }
    }
}
