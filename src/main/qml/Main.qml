import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

ApplicationWindow {
    id: window

    required property AppContext app

    width: 1280
    height: 800
    title: "Lumvarro"
    Material.theme: Material.Light
    Material.primary: app.theme.primary
    Material.accent: app.theme.primary

    Binding {
        target: window.app.frame
        property: "windowWidth"
        value: window.width
    }
    Binding {
        target: window.app.frame
        property: "windowHeight"
        value: window.height
    }

    header: FrameAppBar {
        app: window.app
        onMenuRequested: drawer.open()
    }

    FrameDrawer {
        id: drawer
        objectName: "drawer"
        app: window.app
        height: window.height
    }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        initialItem: FrameBody {
            app: window.app
        }
    }

    // The stat-entry dialogs; the cards open them through the dialog routes.
    StatDialogs {
        app: window.app
    }

    FrameSpeedDial {
        app: window.app
        anchors.right: parent.right
        anchors.bottom: messageBar.top
        anchors.margins: 16
    }

    FrameMessageBar {
        id: messageBar
        host: window.app.home.messages
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // A tap that no control takes leaves any text field.
    TapHandler {
        onTapped: window.app.controls.unfocusOnTap(window.contentItem)
    }

    Connections {
        target: window.app.controls
        function onPageRequested(page) {
            pages.push(page)
        }
    }
}
