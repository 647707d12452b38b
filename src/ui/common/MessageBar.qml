import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Lumvarro

// A bottom message with its "×" action, and the message's own action where it has one. Each place
// that can be in front has its own bar: the main screen's over the bottom of the page, and one
// inside each dialog that reports outcomes, over the bottom of what the dialog shows (or over a
// MessageStrip); a bar shows the message only while the message belongs to its place, and is 0
// high otherwise, so it keeps no room and moves nothing as it comes and goes.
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
    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        spacing: 0

        PlainLabel {
            id: messageText
            objectName: "messageText"
            Layout.fillWidth: true
            text: bar.host.text
            color: "white"
            font.pixelSize: 15
            wrapMode: Text.Wrap
            // Can be made empty: see ViewportWatch.
            ViewportWatch.enabled: false
        }
        ToolButton {
            objectName: "messageAction"
            visible: bar.host.actionLabel !== ""
            text: bar.host.actionLabel
            font.pixelSize: 15
            font.bold: true
            font.capitalization: Font.MixedCase
            Material.foreground: "white"
            onClicked: bar.host.runAction()
        }
        ToolButton {
            objectName: "messageDismiss"
            text: bar.host.actionText
            font.pixelSize: 20
            Material.foreground: "white"
            onClicked: bar.host.dismiss()
        }
    }
}
