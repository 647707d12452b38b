import QtQuick
import QtQuick.Controls

// A full-width button of a content card: a white icon and label on a colour.
Button {
    id: button

    property color fill

    width: parent ? parent.width : implicitWidth
    height: 40
    background: Rectangle {
        radius: 4
        color: button.down ? Qt.darker(button.fill, 1.2) : button.fill
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: button.icon.source
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                color: "white"
                font.weight: Font.Medium
            }
        }
    }
}
