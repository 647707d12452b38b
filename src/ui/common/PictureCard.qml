import QtQuick
import Lumvarro

// A raised card with rounded corners showing a picture ({source, letters, color}): the image,
// fitted, or the letters on the colour where there is no image. A tap reports `tapped`.
Item {
    id: card

    required property var picture
    property real boxSize: 100
    property bool tappable: true
    property color pressColor: "#4081d4fa"
    // The size the image is drawn at, inside its margins of 6: another Image drawing a picture at
    // this size shares its decoded copy.
    readonly property size imageSize: Qt.size(boxSize - 12, boxSize - 12)

    signal tapped

    width: boxSize
    height: boxSize

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.leftMargin: 1
        anchors.rightMargin: -1
        anchors.bottomMargin: -3
        radius: 10
        color: "#33000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: card.picture.source !== "" ? "white" : card.picture.color
        border.color: "#1f000000"

        Image {
            objectName: "image"
            anchors.fill: parent
            anchors.margins: 6
            visible: card.picture.source !== ""
            source: card.picture.source
            // Drawn once at the size it shows at, known from the card's size before the layout has
            // placed the image (which would first draw it at the picture's own size).
            sourceSize: card.imageSize
            fillMode: Image.PreserveAspectFit
        }

        PlainText {
            objectName: "monogram"
            anchors.centerIn: parent
            visible: card.picture.source === ""
            text: card.picture.letters
            color: "white"
            font.pixelSize: card.boxSize * 0.4
            font.bold: true
            // Can be made empty: see ViewportWatch.
            ViewportWatch.enabled: false
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: card.pressColor
        visible: area.pressed
    }

    MouseArea {
        id: area

        anchors.fill: parent
        enabled: card.tappable
        cursorShape: card.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.tapped()
    }
}
