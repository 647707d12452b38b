import QtQuick

// A chip of the damage card: its text on a small rounded fill, 2 around it; a text longer than
// `maxWidth` wraps.
Rectangle {
    id: chip

    property var styled: ({})
    property real maxWidth: 640

    width: label.width + 4
    height: label.height + 4
    radius: 2

    CardBoxText {
        id: label

        x: 2
        y: 2
        width: Math.min(implicitWidth, chip.maxWidth - 4)
        wrapMode: Text.Wrap
        styled: chip.styled
    }
}
