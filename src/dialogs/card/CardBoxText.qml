import QtQuick
import Lumvarro

// A text of the damage card exactly as its builder styled it: {text, size, bold, color,
// lineHeight in pixels}. Always plain text: a note is shown as typed.
PlainText {
    property var styled: ({})

    text: styled?.text ?? ""
    font.pixelSize: styled?.size ?? 12
    font.weight: styled?.bold ? Font.Bold : Font.Normal
    color: styled?.color ?? "white"
    lineHeightMode: Text.FixedHeight
    lineHeight: styled?.lineHeight ?? 14
}
