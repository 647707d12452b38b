import QtQuick
import QtQuick.Controls
import Lumvarro

// A label in the controls' style; plain text like PlainText.
Label {
    textFormat: Text.PlainText
    // Short texts: none needs to watch the viewport, not even one made empty.
    ViewportWatch.enabled: false
}
