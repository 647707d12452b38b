import QtQuick

// A thin rule across its strip, in the middle of it.
Item {
    property color color: "transparent"

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: parent.color
    }
}
