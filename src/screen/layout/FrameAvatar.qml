import QtQuick
import QtQuick.Controls
import Lumvarro

// A round picture: the image when there is one, else a letter or symbol on a tint.
Rectangle {
    id: avatar

    property real size: 40
    property real letterSize: 16
    property string image: ""
    property string initial: ""
    property color tint: "lightgrey"

    width: size
    height: size
    color: tint
    clip: true

    Image {
        anchors.fill: parent
        visible: avatar.image.length > 0
        source: avatar.image
        fillMode: Image.PreserveAspectCrop
        smooth: true
        mipmap: true
    }
    PlainLabel {
        anchors.centerIn: parent
        visible: avatar.image.length === 0
        text: avatar.initial
        font.pixelSize: avatar.letterSize
    }
}
