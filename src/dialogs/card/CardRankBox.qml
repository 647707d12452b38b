import QtQuick
import Lumvarro

// The card's rank box: its title, a divider, the grade, the score and a footnote, spread over the
// inner area.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

    width: box.width ?? 0
    height: box.height ?? 0

    CardPanel {
        anchors.fill: parent
        dark: true
        darkPrimary: root.content.darkPrimary ?? "black"
    }
    CardSpreadColumn {
        x: 10
        y: 10
        width: root.width - 20
        spreadHeight: root.height - 20

        CardBoxText {
            styled: root.content.title
        }
        CardDivider {
            width: parent.width
            height: 2
            color: root.content.dividerColor ?? "transparent"
        }
        CardBoxText {
            anchors.horizontalCenter: parent.horizontalCenter
            styled: root.content.grade
        }
        CardBoxText {
            anchors.horizontalCenter: parent.horizontalCenter
            styled: root.content.score
        }
        CardBoxText {
            styled: root.content.footnote
        }
    }
}
