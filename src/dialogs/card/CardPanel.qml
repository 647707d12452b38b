import QtQuick

// The two panel styles of the damage card. A dark panel is filled with the theme's dark primary
// colour and lifted by a dark shadow to the lower right and a light one to the upper left; a light
// panel is a translucent white without shadow. Content placed in it is clipped to nothing.
Item {
    id: panel

    property bool dark: true
    property color darkPrimary: "black"
    readonly property real radius: 10

    // A soft shadow: rings of growing size and falling opacity around an offset copy of the panel.
    component Shadow: Item {
        id: shadow

        property color tint
        property real dx
        property real dy

        anchors.fill: parent
        Repeater {
            model: 5
            Rectangle {
                required property int index
                readonly property real grow: 1 + index * 2
                x: shadow.dx - grow
                y: shadow.dy - grow
                width: shadow.width + 2 * grow
                height: shadow.height + 2 * grow
                radius: panel.radius + grow
                color: shadow.tint
                opacity: 0.34 - index * 0.06
            }
        }
    }

    Shadow {
        visible: panel.dark
        tint: Qt.rgba(0, 0, 0, 77 / 255)
        dx: 4
        dy: 4
    }
    Shadow {
        visible: panel.dark
        tint: Qt.rgba(1, 1, 1, 38 / 255)
        dx: -4
        dy: -4
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: panel.dark ? panel.darkPrimary : Qt.rgba(1, 1, 1, 51 / 255)
    }
}
