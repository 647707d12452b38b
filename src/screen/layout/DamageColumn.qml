import QtQuick
import Lumvarro

// The damage column: the damage panels. Its panels are added here.
Column {
    required property AppContext app

    objectName: "damagePanelKey"
    width: parent ? parent.width : 0
}
