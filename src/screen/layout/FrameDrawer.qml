import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The drawer: account header, then the entries of the view model.
Drawer {
    id: drawer

    required property AppContext app

    width: 304
    background: Rectangle {
        color: drawer.Material.backgroundColor
    }

    // Its rows take new entries only while it is shown, and as it opens.
    Binding {
        target: drawer.app.frame
        property: "drawerShown"
        value: drawer.visible
    }

    // A picked character shows at once, not behind the drawer.
    Connections {
        target: drawer.app.controls
        function onCharacterPicked() {
            drawer.close()
        }
    }

    // The notices open in front of the main screen, not over the drawer: a dialog over an open
    // drawer takes no turns of the wheel.
    Connections {
        target: drawer.app.record.notices
        function onDialogChanged() {
            if (drawer.app.record.notices.dialogOpen)
                drawer.close()
        }
    }

    ListView {
        id: list
        objectName: "drawerList"
        anchors.fill: parent
        clip: true
        model: drawer.app.frame.drawerRows
        ScrollBar.vertical: ScrollBar {}

        header: Rectangle {
            width: list.width
            height: 160
            color: drawer.app.theme.primaryFill

            FrameAvatar {
                x: 16
                y: 24
                size: 64
                radius: 32
                letterSize: 28
                image: drawer.app.frame.accountIcon
                initial: drawer.app.frame.accountInitial
                tint: drawer.app.theme.lightPrimary
            }
            PlainLabel {
                objectName: "accountName"
                x: 16
                y: 100
                text: drawer.app.frame.accountName
                color: "white"
                font.bold: true
                font.pixelSize: 16
            }
            PlainLabel {
                x: 16
                y: 126
                text: drawer.app.frame.accountEnglishName
                color: "white"
                font.pixelSize: 14
            }
        }

        delegate: FrameDrawerEntry {
            width: list.width
            app: drawer.app
        }
    }
}
