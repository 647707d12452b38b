import QtQuick
import Lumvarro

// A card of the stat column made of stat blocks and bonus groups, one after the other.
PanelCard {
    id: card

    required property StatCardModel cardModel

    title: cardModel.title

    Repeater {
        model: card.cardModel.blocks

        StatBlock {
            required property var modelData

            objectName: "statCardBlock"
            stat: modelData
            summaryFont.pixelSize: 15
        }
    }
}
