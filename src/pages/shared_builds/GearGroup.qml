import QtQuick
import QtQuick.Controls

// A build card's weapon with its refinement and the two artifact sets, overlapping as drawn.
Item {
    id: gear

    required property var card

    width: 280
    height: 170

    component WhiteBox: Rectangle {
        property alias source: picture.source
        color: Qt.rgba(1, 1, 1, 0.8)
        radius: 10
        Image {
            id: picture
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
            sourceSize.height: height
        }
    }

    WhiteBox {
        width: 170
        height: 170
        source: gear.card.weaponImage
    }
    Label {
        x: 110
        y: 120
        text: gear.card.refinement
        textFormat: Text.PlainText
        color: gear.card.color
        font.pixelSize: 40
        font.weight: Font.Bold
    }
    WhiteBox {
        x: 180
        y: -40
        width: 100
        height: 100
        source: gear.card.setAImage
    }
    WhiteBox {
        x: 180
        y: 70
        width: 100
        height: 100
        source: gear.card.setBImage
    }
}
