import QtQuick
import Lumvarro

// The character column: the name plate with the element emblem, the portrait behind, and the
// sliders of level, talents and constellation; as high as the grid's columns.
Rectangle {
    id: card

    required property AppContext app
    readonly property CharacterColumnModel column: app.inputs.character

    objectName: "characterCard"
    width: parent ? parent.width : 0
    height: app.frame.columnHeight
    color: column.background
    clip: true

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: card.width - 20
        spacing: 0

        Rectangle {
            objectName: "namePlate"
            width: parent.width
            height: plate.height + 16
            radius: 10
            color: "#99000000"

            Row {
                id: plate

                anchors.centerIn: parent
                spacing: 10

                Image {
                    id: shownEmblem

                    objectName: "emblem"
                    width: Math.min(100, card.width / 3)
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    source: card.column.emblem.source
                    // Both sides at once: one drawing per size, not one per side.
                    sourceSize: Qt.size(width, height)
                }
                SelectableText {
                    objectName: "name"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.column.name
                    color: "white"
                    font.pixelSize: 30
                }
            }
        }

        // The portrait: the character's monogram on its theme colour, in the gap of 200.
        Item {
            width: parent.width
            height: Math.min(200, Math.max(40, card.height - 620))

            Rectangle {
                objectName: "portrait"
                anchors.centerIn: parent
                width: Math.min(parent.height - 16, parent.width)
                height: width
                radius: width / 2
                color: card.column.portrait.color
                border.color: "white"
                border.width: 4

                PlainText {
                    anchors.centerIn: parent
                    text: card.column.portrait.letters
                    color: "white"
                    font.pixelSize: parent.width * 0.42
                    font.bold: true
                }
            }
        }

        CardBox {
            width: parent.width
            height: Math.max(implicitHeight, 400)

            Repeater {
                model: card.column.sliders

                LabelledSlider {
                    // Its values, one role each.
                    required property QtObject model

                    width: parent.width
                    row: model
                    captionWidth: width * 0.5
                    theme: card.app.theme
                    onMoved: (handler, value) => card.app.handlers.invoke(handler, value)
                }
            }
        }
    }

    // Every element's emblem held decoded at the shown emblem's size: Qt drops a decoded picture
    // that no item has held for a while, and a character of another element would then decode its
    // emblem again while the switch waits for its frame. They are made after the card, so the
    // emblem shown decodes first and the rest in the time between frames.
    Loader {
        visible: false
        asynchronous: true
        sourceComponent: Item {
            Repeater {
                model: card.column.emblems

                Image {
                    required property string modelData

                    objectName: "heldEmblem"
                    source: modelData
                    sourceSize: shownEmblem.sourceSize
                }
            }
        }
    }

    // Makes the name selectable (the card box below has its own).
    TextSelection {
        area: plate
    }
}
