import QtQuick
import Lumvarro

// Room kept for the messages of a dialog, as high as a message of one line whether one shows or
// not, so that a message moves nothing in the dialog; a longer message reaches up over what stands
// above the strip.
Item {
    id: strip

    required property MessageHost host
    required property string place
    // The bar's object name, by which tests find it.
    property alias barName: messageBar.objectName

    implicitHeight: messageBar.oneLineHeight
    z: 1

    MessageBar {
        id: messageBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        host: strip.host
        place: strip.place
    }
}
