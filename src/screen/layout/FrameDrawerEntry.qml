import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// One drawer line: a section header or a tappable entry.
ItemDelegate {
    id: entry

    required property AppContext app
    required property var modelData

    objectName: "drawerEntry"
    text: modelData.title
    enabled: !modelData.header
    onClicked: app.controls.activate(modelData.action, modelData.argument)

    background: Rectangle {
        color: entry.modelData.background
    }

    contentItem: Row {
        spacing: 16

        FrameAvatar {
            id: avatar
            anchors.verticalCenter: parent.verticalCenter
            visible: !entry.modelData.header
            size: 32
            radius: 16
            image: entry.modelData.iconImage
            initial: entry.modelData.icon
            tint: entry.app.theme.lightPrimary
        }

        // As wide as the drawer leaves it: a long line (a notice, the version line in Japanese)
        // wraps instead of running off the drawer's edge.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: entry.availableWidth - (avatar.visible ? avatar.width + parent.spacing : 0)

            PlainLabel {
                width: parent.width
                text: entry.modelData.title
                font.bold: entry.modelData.header
                font.pixelSize: 15
                color: Material.foreground
                wrapMode: Text.Wrap
            }
            PlainLabel {
                objectName: "drawerSubtitle"
                width: parent.width
                visible: entry.modelData.hasSubtitle
                text: entry.modelData.subtitle
                color: entry.modelData.subtitleColor
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
    }
}
