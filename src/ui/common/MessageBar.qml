import QtQuick
import QtQuick.Controls
import Lumvarro

// A bottom message with its "×" action: the main screen's, and a dialog's while one is open.
Rectangle {
    id: bar

    required property MessageHost host

    objectName: "messageBar"
    visible: host.shown
    height: host.shown ? 48 : 0
    color: host.color

    PlainLabel {
        objectName: "messageText"
        anchors.left: parent.left
        anchors.right: dismissButton.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        text: bar.host.text
        color: "white"
        elide: Text.ElideRight
    }
    ToolButton {
        id: dismissButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.host.actionText
        font.pixelSize: 20
        Material.foreground: "white"
        onClicked: bar.host.dismiss()
    }
}
