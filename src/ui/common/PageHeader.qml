import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The title bar of a page pushed over the main screen: the back arrow, the title and, on the
// right, whatever the page adds as children (a Save button, ...).
ToolBar {
    id: header

    property string title
    property color color: Material.primary
    property color textColor: "white"
    default property alias actions: actionRow.data
    signal backRequested

    background: Rectangle {
        implicitHeight: 56
        color: header.color
    }

    ToolButton {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon.source: "qrc:/assets/images/icons/arrow_back.svg"
        icon.color: header.textColor
        onClicked: header.backRequested()
    }
    PlainLabel {
        anchors.left: backButton.right
        anchors.leftMargin: 16
        anchors.right: actionRow.left
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: header.textColor
        font.pixelSize: 20
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
}
