import QtQuick

// The app's text piece: always plain text, so markup in a text from outside (a notice, a record,
// an error) is shown as it stands and never loads an image or makes a link.
Text {
    textFormat: Text.PlainText
}
