import QtQuick
import Lumvarro

// The action row: action buttons and scale sliders. Its contents are added here; the anchor
// marks the row below them, where "More functions" lands.
Column {
    id: actionColumn

    required property AppContext app

    width: parent ? parent.width : 0
    topPadding: 10

    // The row ends before the speed dial's button, which floats over the window's bottom right
    // corner, so the button never covers a control.
    ActionRow {
        width: parent.width - 88
        x: 10
        model: actionColumn.app.record.actionRow
        primary: actionColumn.app.theme.primaryFill
    }

    Item {
        objectName: "actionRowKey"
        width: parent.width
    }

    RecordDialogs {
        app: actionColumn.app
    }
}
