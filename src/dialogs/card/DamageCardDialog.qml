import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The damage card dialog: the card, scaled down as a whole to fit the window (the saved picture is
// always the full-size card), the note field and "Save Card", which always stays in view. No
// control closes it; a tap outside or the back action does, without a result.
Dialog {
    id: dialog

    required property DamageCardModel card
    required property MessageHost messages

    // What stands under the card: the gaps, the note field and the button.
    readonly property real controlsHeight: 10 + 50 + 10 + saveButton.implicitHeight
    // From the dialog's own width, not its content's, which is laid out after the height: the
    // height follows from this fit.
    readonly property real widthFit: Math.min(1, availableWidth / card.cardWidth)
    readonly property real heightFit: (content.height - controlsHeight) / card.cardHeight
    readonly property real fit: Math.max(0.1, Math.min(widthFit, heightFit))

    objectName: "damageCardDialog"
    modal: true
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    padding: 8
    width: Math.min(parent ? parent.width - 32 : 1130, card.cardWidth + leftPadding + rightPadding)
    height: Math.min(parent ? parent.height - 32 : 1000, implicitHeight)
    title: card.title
    background: Rectangle {
        color: "white"
        radius: 10
    }

    contentItem: Item {
        id: content

        objectName: "damageCardBody"
        implicitWidth: dialog.card.cardWidth
        implicitHeight: dialog.card.cardHeight * dialog.widthFit + dialog.controlsHeight

        Column {
            width: parent.width
            spacing: 10

            // The card at its scale; the picture inside keeps its full size for saving.
            Item {
                id: cardArea

                objectName: "damageCardArea"
                anchors.horizontalCenter: parent.horizontalCenter
                width: dialog.card.cardWidth * dialog.fit
                height: dialog.card.cardHeight * dialog.fit

                DamageCardPicture {
                    id: picture
                    model: dialog.card
                    scale: dialog.fit
                    transformOrigin: Item.TopLeft
                }

                // "Card saved" and a failed save show over the card's bottom, not behind the
                // dialog: they take no room from the card, cover neither the note nor "Save
                // Card", and are no part of the saved picture.
                MessageBar {
                    objectName: "damageCardMessageBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    z: 1
                    host: dialog.messages
                    place: dialog.objectName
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
                PlainText {
                    id: floating

                    x: 5
                    y: 2
                    visible: noteField.length > 0 || noteField.activeFocus
                    text: dialog.card.noteLabel
                    font.pixelSize: 11
                    color: dialog.card.labelColour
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
