import QtQuick

// A text box of the card at the natural size of its text, or, given a width, centred in it when
// its content says so.
Item {
    id: root

    property var box: ({})
    readonly property var content: box.content ?? ({})

    width: (box.width ?? 0) > 0 ? box.width : label.implicitWidth
    height: label.implicitHeight

    CardBoxText {
        id: label

        objectName: "cardText"
        width: root.width
        horizontalAlignment: root.content.centred ? Text.AlignHCenter : Text.AlignLeft
        styled: root.content
    }
}
