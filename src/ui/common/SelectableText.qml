import QtQuick

// A text the user can select and copy. lineHeight is the line's height as a factor of the font size.
TextEdit {
    property real lineHeight: 1.0

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    bottomPadding: font.pixelSize * (lineHeight - 1)
}
