import QtQuick

// A text the user can select and copy. It is drawn as a plain Text, which costs far less to lay
// out and to change than an editable one; while the pointer rests on it (or a part of it stays
// selected) a read-only TextEdit over it takes the mouse and draws the selection. The text shows
// as plain text, never as markup.
Text {
    id: label

    // Part of the text is selected: the editable copy stays when the pointer leaves.
    property bool holdsSelection: false

    textFormat: Text.PlainText

    HoverHandler {
        id: hover
        cursorShape: Qt.IBeamCursor
    }

    Loader {
        anchors.fill: parent
        active: hover.hovered || label.holdsSelection
        sourceComponent: TextEdit {
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: label.text
            font: label.font
            wrapMode: label.wrapMode
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
            // The glyphs stay those of the Text below; this one draws only the selection.
            color: "transparent"
            selectedTextColor: "transparent"
            selectionColor: Qt.rgba(0.2, 0.4, 0.9, 0.35)
            onSelectedTextChanged: label.holdsSelection = selectedText !== ""
        }
    }
}
