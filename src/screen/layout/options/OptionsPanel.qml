import QtQuick
import Lumvarro

// The "Options Panel": its six expandable tiles, each drawn from its model's rows.
PanelCard {
    id: panel

    required property AppContext app

    objectName: "optionsPanel"
    width: parent ? parent.width : 0
    title: app.options.title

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
