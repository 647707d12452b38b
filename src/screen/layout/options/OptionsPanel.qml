import QtQuick
import Lumvarro

// The "Options Panel": its six expandable tiles, each drawn from its model's rows.
PanelCard {
    id: panel

    required property AppContext app

    objectName: "optionsPanel"
    width: parent ? parent.width : 0
    title: app.options.title

    // A chip that adds a legend line to a stat panel above leaves the tiles where they are while
    // the pointer is on them.
    HoverHandler {
        id: pointer
    }
    PlaceKeeper {
        target: panel
        active: pointer.hovered
    }

    Repeater {
        model: panel.app.options.tiles

        OptionTile {
            required property var modelData
            required property int index

            objectName: "optionTile" + index
            width: parent.width
            app: panel.app
            tileModel: modelData
        }
    }
}
