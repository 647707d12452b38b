import QtQuick

// An empty panel of the card, dark or light.
CardPanel {
    property var box: ({})

    width: box.width ?? 0
    height: box.height ?? 0
    dark: box.content?.dark ?? true
    darkPrimary: box.content?.darkPrimary ?? "black"
}
