import QtQuick
import QtQuick.Controls

// A label in the controls' style; plain text like PlainText.
Label {
    textFormat: Text.PlainText
}
