import QtQuick
import Lumvarro

// A text of the damage-rows box: white, bold, 1.1 lines high, shown as plain text.
PlainText {
    color: "white"
    font.weight: Font.Bold
    lineHeight: 1.1
}
