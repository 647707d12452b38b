import QtQuick
import Lumvarro

// The character column: portrait, level, talents and constellation. Its panels are added here.
Column {
    id: characterColumn

    required property AppContext app

    width: parent ? parent.width : 0

    CharacterCard {
        app: characterColumn.app
    }
}
