import QtQuick
import QtQuick.Controls.impl
import Lumvarro

// The card's footer: what the card is and who made it, the app's name to search for and the
// maker's website, centred vertically in the panel.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

    component IconLine: Row {
        property var icon: ({})
        property var label: ({})

        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.icon?.size ?? 0
            height: width
            sourceSize: Qt.size(width, height)
            source: parent.icon?.source ?? ""
            color: parent.icon?.color ?? "white"
        }
        CardBoxText {
            anchors.verticalCenter: parent.verticalCenter
            styled: parent.label
        }
    }

    width: box.width ?? 0
    height: box.height ?? 0

    CardPanel {
        anchors.fill: parent
        dark: true
        darkPrimary: root.content.darkPrimary ?? "black"
    }
    Column {
        x: 10
        // The padding is 10 above and 2 below.
        y: 10 + (root.height - 12 - height) / 2

        CardBoxText {
            objectName: "footerByline"
            styled: root.content.byline
        }
        IconLine {
            icon: root.content.searchIcon
            label: root.content.search
        }
        IconLine {
            icon: root.content.webIcon
            label: root.content.website
        }
    }
}
