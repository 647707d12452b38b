import QtQuick

// A logo of the card, drawn whole inside its box over its backdrop, the whole at its opacity.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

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
}
