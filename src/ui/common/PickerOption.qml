import QtQuick
import QtQuick.Controls

// One option of a picker: a picture card and the translated name, on a row of 400 that is scaled
// down (never up) to the dialog's width. A press anywhere chooses it.
ScaleDownBox {
    id: option

    required property var picture
    required property string name
    property real pictureSize: 100
    property real rowHeight: 110
    property real nameWidth: 270

    signal chosen

    Item {
        width: 400
        height: option.rowHeight

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            PictureCard {
                picture: option.picture
                boxSize: option.pictureSize
                tappable: false
            }
            PlainText {
                objectName: "name"
                anchors.verticalCenter: parent.verticalCenter
                width: option.nameWidth
                text: option.name
                color: "black"
                font.pixelSize: 20
                wrapMode: Text.Wrap
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: option.chosen()
        }
    }
}
