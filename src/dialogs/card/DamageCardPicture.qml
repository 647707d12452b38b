import QtQuick
import Lumvarro

// The damage card: a fixed 1090 x 800 picture filled with the theme's dark primary colour, its
// boxes placed at their positions and painted in list order. Boxes may reach past the card's edge;
// nothing is clipped.
Rectangle {
    id: card

    required property DamageCardModel model

    objectName: "damageCard"
    width: model.cardWidth
    height: model.cardHeight
    color: model.cardColour

    Repeater {
        objectName: "cardBoxes"
        model: card.model.boxes

        Loader {
            id: slot

            required property var modelData

            x: modelData.left
            y: modelData.top
            source: modelData.view

            Binding {
                target: slot.item
                property: "box"
                value: slot.modelData
                when: slot.status === Loader.Ready
            }
        }
    }
}
