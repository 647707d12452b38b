import QtQuick
import Lumvarro

// A panel of the card with its picture: an image centred at its own size (shrunk to fit, never
// enlarged), or a monogram whose colour covers the whole panel.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})
    readonly property var picture: content.picture ?? ({})
    readonly property bool hasImage: (picture.source ?? "") !== ""

    width: box.width ?? 0
    height: box.height ?? 0

    CardPanel {
        anchors.fill: parent
        dark: root.content.dark ?? false
        darkPrimary: root.content.darkPrimary ?? "black"
    }
    Rectangle {
        anchors.fill: parent
        visible: !root.hasImage
        radius: 10
        color: root.picture.color ?? "transparent"

        PlainText {
            objectName: "monogram"
            anchors.centerIn: parent
            text: root.picture.letters ?? ""
            font.pixelSize: root.content.letterSize ?? 100
            font.weight: Font.Bold
            color: "white"
        }
    }
    Image {
        objectName: "picture"
        anchors.centerIn: parent
        visible: root.hasImage
        width: Math.min(implicitWidth, root.width)
        height: Math.min(implicitHeight, root.height)
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: root.hasImage ? root.picture.source : ""
    }
}
