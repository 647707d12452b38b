import QtQuick
import QtQuick.Controls
import Lumvarro

// The app icon page: four launcher icons in two columns; a tap asks for that icon.
Page {
    id: page

    required property AppContext app
    readonly property AppIconPageModel model: app.devicePages.appIconPage()

    header: PageHeader {
        title: page.model.title
        color: page.app.theme.barColor
        textColor: page.app.theme.barTextColor
        onBackRequested: page.StackView.view.pop()
    }

    GridView {
        id: grid
        objectName: "iconGrid"
        anchors.fill: parent
        anchors.margins: 8
        cellWidth: width / 2
        cellHeight: cellWidth
        model: page.model.icons

        delegate: Item {
            id: tile
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight

            // The faint shadow below the tile.
            Rectangle {
                id: frame
                anchors.fill: parent
                anchors.margins: 8
                anchors.topMargin: 9
                radius: 30
                color: "#4d9e9e9e"
            }
            Image {
                objectName: "iconTile_" + tile.modelData.iconName
                anchors.fill: frame
                anchors.bottomMargin: 1
                source: tile.modelData.image
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(width, height)
            }
            TapHandler {
                onTapped: page.model.setLauncherIcon(tile.modelData.iconName)
            }
        }
    }
}
