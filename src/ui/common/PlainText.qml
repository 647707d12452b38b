import QtQuick
import Lumvarro

// The app's text piece: always plain text, so markup in a text from outside (a notice, a record,
// an error) is shown as it stands and never loads an image or makes a link. It draws in the
// family of the language shown (LanguageFont), as the controls do through the window's font.
Text {
    textFormat: Text.PlainText
    font.family: LanguageFont.family
}
