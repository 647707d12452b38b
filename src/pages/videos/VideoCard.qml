import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// One recommended video: cover, title, user name, "Open Video"; the description and "Open Build"
// when a build goes with it.
Pane {
    id: card

    required property var video
    required property VideoPageModel model
    property color buttonColor

    padding: 8
    height: column.height + 2 * padding
    Material.elevation: 3
    background: Rectangle {
        radius: 10
        color: "white"
        border.color: "#e0e0e0"
    }

    Column {
        id: column
        width: parent.width

        Image {
            width: parent.width
            visible: card.video.cover !== ""
            source: card.video.cover
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        SelectableText {
            width: parent.width
            wrapMode: TextEdit.Wrap
            text: card.video.title
            font.pixelSize: 16
        }
        SelectableText {
            width: parent.width
            wrapMode: TextEdit.Wrap
            text: card.video.user
            color: "grey"
            font.pixelSize: 15
            lineHeight: 1.1
        }
        Item {
            width: 1
            height: 10
        }
        CardButton {
            objectName: "openVideoButton"
            visible: card.video.hasVideo
            fill: card.buttonColor
            text: card.model.texts.openVideo
            icon.source: "qrc:/assets/images/icons/video_library.svg"
            onClicked: card.model.open(card.video.videolink)
        }
        Item {
            visible: card.video.showDescription
            width: 1
            height: 10
        }
        SelectableText {
            visible: card.video.showDescription
            width: parent.width
            wrapMode: TextEdit.Wrap
            text: card.video.description
            font.pixelSize: 15
            lineHeight: 1.1
        }
        Item {
            visible: card.video.hasBuild
            width: 1
            height: 10
        }
        CardButton {
            objectName: "openBuildButton"
            visible: card.video.hasBuild
            fill: card.buttonColor
            text: card.model.texts.openBuild
            icon.source: "qrc:/assets/images/icons/app_settings.svg"
            onClicked: card.model.open(card.video.buildlink)
        }
    }

    // Makes its texts selectable.
    TextSelection {}
}
