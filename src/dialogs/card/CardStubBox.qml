import QtQuick
Rectangle {
    property var box: ({})
    width: box.width ?? 0
    height: box.height ?? 0
    color: box.content ? box.content.colour ?? "grey" : "grey"
    Text { text: box.content ? box.content.text ?? "" : ""; color: "white"; font.pixelSize: 30; textFormat: Text.PlainText }
}
