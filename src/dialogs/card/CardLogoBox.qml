import QtQuick
import Lumvarro

// A logo of the card, drawn whole inside its box over its backdrop, the whole at its opacity; a
// logo with a caption has it written at its place, centred, shrunk to fit when it is wider.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})
    readonly property rect captionPlace: content.captionPlace ?? Qt.rect(0, 0, 0, 0)

    width: box.width ?? 0
    height: box.height ?? 0
    opacity: content.opacity ?? 1
    // The backdrop and the logo fade as one picture.
    layer.enabled: true

    Rectangle {
        anchors.fill: parent
        radius: root.content.radius ?? 0
        color: root.content.backdrop ?? "transparent"
    }
    Image {
        objectName: "logo"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width, height)
        smooth: true
        source: root.content.source ?? ""
    }
    ScaleDownBox {
        x: root.captionPlace.x
        y: root.captionPlace.y + (root.captionPlace.height - height) / 2
        width: root.captionPlace.width
        visible: root.content.caption !== undefined
        centred: true

        CardBoxText {
            objectName: "logoCaption"
            styled: root.content.caption ?? ({})
        }
    }
}
