import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    visible: true
    title: "Lumvarro"
    Material.theme: Material.Light

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: window.title
            font.pixelSize: 20
        }
    }
}
