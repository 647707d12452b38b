import QtQuick

// A text of the damage card exactly as its builder styled it: {text, size, bold, color,
// lineHeight in pixels}. Always plain text: a note is shown as typed.
Text {
    property var spec: ({})

    textFormat: Text.PlainText
    text: spec?.text ?? ""
    font.pixelSize: spec?.size ?? 12
    font.weight: spec?.bold ? Font.Bold : Font.Normal
    color: spec?.color ?? "white"
    lineHeightMode: Text.FixedHeight
    lineHeight: spec?.lineHeight ?? 14
}
