import QtQuick
import Lumvarro

// The gear column: weapon card, set and artifact cards. Its panels are added here.
Column {
    id: gearColumn

    required property AppContext app

    width: parent ? parent.width : 0
    padding: 10
    spacing: 10

    WeaponCard {
        width: parent.width - 20
        app: gearColumn.app
    }
    ArtifactCards {
        width: parent.width - 20
        app: gearColumn.app
    }
}
