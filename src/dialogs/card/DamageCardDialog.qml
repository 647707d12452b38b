import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The damage card dialog: the card, scrolling sideways in a narrow window, the note field and
// "Save Card". Under the title everything scrolls when the window is too low. No control closes
// it; a tap outside or the back action does, without a result.
Dialog {
    id: dialog

    required property DamageCardModel card
    required property MessageHost messages

    objectName: "damageCardDialog"
    modal: true
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    padding: 8
    bottomPadding: 18
    width: Math.min(parent ? parent.width - 32 : 1130, card.cardWidth + leftPadding + rightPadding)
    height: Math.min(parent ? parent.height - 32 : 1000, implicitHeight)
    title: card.title
    background: Rectangle {
        color: "white"
        radius: 10
    }

    contentItem: Flickable {
        id: body

        objectName: "damageCardBody"
        clip: true
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        contentWidth: width
        contentHeight: content.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content

            width: body.width
            spacing: 10

            Flickable {
                id: cardArea

                objectName: "damageCardArea"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, dialog.card.cardWidth)
                height: dialog.card.cardHeight
                contentWidth: dialog.card.cardWidth
                contentHeight: dialog.card.cardHeight
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.horizontal: ScrollBar {}

                DamageCardPicture {
                    id: picture
                    model: dialog.card
                }
            }

            // The note field with its label floating above the text once there is any.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 50

                TextField {
                    id: noteField

                    objectName: "cardNoteField"
                    anchors.fill: parent
                    font.pixelSize: 15
                    padding: 5
                    topPadding: 18
                    placeholderText: floating.visible ? "" : dialog.card.noteLabel
                    maximumLength: dialog.card.noteLimit
                    text: dialog.card.note
                    onTextEdited: dialog.card.setNote(text)
                }
                Text {
                    id: floating

                    x: 5
                    y: 2
                    visible: noteField.length > 0 || noteField.activeFocus
                    textFormat: Text.PlainText
                    text: dialog.card.noteLabel
                    font.pixelSize: 11
                    color: dialog.card.buttonColour
                }
            }

            Button {
                objectName: "saveCardButton"
                anchors.horizontalCenter: parent.horizontalCenter
                id: saveButton

                Material.foreground: "white"
                text: dialog.card.saveLabel
                font.capitalization: Font.MixedCase
                icon.source: dialog.card.saveIcon
                icon.color: "white"
                icon.width: 24
                icon.height: 24
                // Drawn without the style's elevation layer, which not every renderer paints.
                background: Rectangle {
                    implicitWidth: 64
                    implicitHeight: 40
                    radius: 4
                    color: dialog.card.buttonColour
                    opacity: saveButton.down ? 0.8 : 1
                }
                onClicked: dialog.card.save(picture)
            }
        }
    }

    // "Card saved" and a failed save show here, under "Save Card", not behind the dialog.
    footer: MessageBar {
        objectName: "damageCardMessageBar"
        host: dialog.messages
        place: dialog.objectName
    }

    onOpened: messages.dialogOpened(objectName)
    onClosed: {
        messages.dialogClosed(objectName)
        card.dismissed()
    }

    Connections {
        target: dialog.card
        function onOpenRequested() { dialog.open() }
    }
}
