import QtQuick
import QtQuick.Controls

// The app's text piece: always plain text, so markup in a text from outside (a notice, a record,
// an error) is shown as it stands and never loads an image or makes a link. It draws in the
// family of its window's font, as the controls do: the language's (see Translator::fontFamilyFor).
Text {
    textFormat: Text.PlainText
    font.family: ApplicationWindow.window?.font.family ?? Qt.application.font.family
}
