import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The app bar: the menu button and the centred title with the version box.
ToolBar {
    id: bar

    required property AppContext app
    signal menuRequested

    background: Rectangle {
        implicitHeight: 56
        color: bar.app.theme.barColor
    }

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon.source: "qrc:/assets/images/icons/menu.svg"
        icon.width: 24
        icon.height: 24
        icon.color: bar.app.theme.barTextColor
        Material.foreground: bar.app.theme.barTextColor
        onClicked: bar.menuRequested()
    }

    Row {
        anchors.centerIn: parent
        spacing: 10

        PlainLabel {
            objectName: "appBarTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.app.frame.title
            color: bar.app.theme.barTextColor
            font.pixelSize: 20
        }

        // 120 wide, or as wide as a longer name needs at the full font size, so the text is
        // never squeezed.
        Rectangle {
            width: Math.max(120, version.implicitWidth + 2 * version.anchors.margins)
            height: 30
            radius: 10
            color: "white"
            anchors.verticalCenter: parent.verticalCenter

            PlainLabel {
                id: version
                objectName: "versionBox"
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: bar.app.frame.versionText
                color: bar.app.theme.primaryText
                font.pixelSize: 15
            }
        }
    }
}
