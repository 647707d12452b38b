import QtQuick
import Lumvarro

// The weapon card: the weapon's picture, which opens the weapon picker, its name, and the sliders
// of weapon level and refinement.
CardBox {
    id: card

    required property AppContext app
    readonly property GearColumnModel gear: app.inputs.gear

    objectName: "weaponCard"
    width: parent ? parent.width : 0
    height: Math.max(implicitHeight, 350)

    PictureCard {
        id: shownPicture

        objectName: "weaponPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        picture: card.gear.weaponPicture
        boxSize: Math.min(200, card.width - 20)
        onTapped: card.app.inputs.showSimpleDialogw()
    }
    PlainText {
        objectName: "weaponName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: card.gear.weaponName
        font.pixelSize: 16
        elide: Text.ElideRight
    }
    // Every weapon type's picture held decoded at the shown picture's size: Qt drops a decoded
    // picture that no item has held for a while, and a weapon of another type would then decode its
    // picture again while the switch waits for its frame. They are made after the card, so the
    // picture shown decodes first and the rest in the time between frames.
    Loader {
        visible: false
        asynchronous: true
        sourceComponent: Item {
            Repeater {
                model: card.gear.weaponSilhouettes

                Image {
                    required property string modelData

                    objectName: "heldWeaponSilhouette"
                    source: modelData
                    sourceSize: shownPicture.imageSize
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }
    Repeater {
        model: card.gear.weaponSliders

        LabelledSlider {
            // Its values, one role each.
            required property QtObject model

            width: parent.width
            row: model
            captionWidth: width * 0.4
            theme: card.app.theme
            onMoved: (handler, value) => card.app.handlers.invoke(handler, value)
        }
    }
}
