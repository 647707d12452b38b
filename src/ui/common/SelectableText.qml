import QtQuick
import Lumvarro

// A text the user can select and copy, drawn as a plain Text: it holds no handler and no editor of
// its own. The one TextSelection of the area it lies in (every PanelCard has one) lays a read-only
// editor over it while the pointer rests on it. The text shows as plain text, never as markup, in
// the family of the language shown (see PlainText).
Text {
    // Marks the text for the TextSelection of its area.
    readonly property bool selectableText: true

    textFormat: Text.PlainText
    font.family: LanguageFont.family
}
