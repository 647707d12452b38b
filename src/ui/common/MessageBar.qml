import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// A bottom message with its "×" action. Each place that can be in front has its own bar: the main
// screen's over a strip kept for it below the page, and one inside each dialog that reports
// outcomes; a bar shows the message only while the message belongs to its place. It never lies
// over a control.
Rectangle {
    id: bar

    required property MessageHost host
    property string place: "main"
    readonly property bool shown: host.place === place
    // The bar's height for a message of one line.
    readonly property int oneLineHeight: 48

    objectName: "messageBar"
    visible: shown
    implicitHeight: shown ? Math.max(oneLineHeight, messageText.implicitHeight + 16) : 0
    height: implicitHeight
    color: host.barColor

    // A dark edge keeps the bar apart from a page of the same colour above it.
    Rectangle {
        width: parent.width
        height: 2
        color: "#66000000"
    }
    PlainLabel {
        id: messageText
        objectName: "messageText"
        anchors.left: parent.left
        anchors.right: dismissButton.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        text: bar.host.text
        color: "white"
        font.pixelSize: 15
        wrapMode: Text.Wrap
        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
    }
    ToolButton {
        id: dismissButton
        objectName: "messageDismiss"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.host.actionText
        font.pixelSize: 20
        Material.foreground: "white"
        onClicked: bar.host.dismiss()
    }
}
