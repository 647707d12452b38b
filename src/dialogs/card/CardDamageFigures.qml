import QtQuick

// The figures line of a damage row: "Non-Crit:", "Expectation:" and "Crit:" each directly followed
// by its figure, 10 apart; a caption stands on the baseline of its figure.
Row {
    id: line

    property var figures: []

    spacing: 10

    Repeater {
        model: line.figures

        Item {
            id: labelled

            required property var modelData

            width: caption.width + figure.width
            height: figure.height

            CardDamageText {
                id: caption

                anchors.baseline: figure.baseline
                text: labelled.modelData.caption
                font.pixelSize: 35
                color: "#ccffffff"
            }
            CardDamageText {
                id: figure

                x: caption.width
                text: labelled.modelData.text
                font.pixelSize: 50
            }
        }
    }
}
