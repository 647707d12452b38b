import QtQuick

// One row of the damage-rows box: the title, the bars painted over one another in list order, the
// figures line and a gap 10 high (the figures line below the gap where the row says so). Its lines
// are aligned on their left edges or centred on each other.
Column {
    id: damageRow

    property var row: ({})

    function lineX(lineWidth) {
        return damageRow.row.centred ? (width - lineWidth) / 2 : 0
    }

    CardDamageText {
        objectName: "cardDamageTitle"
        x: damageRow.lineX(width)
        text: damageRow.row.title
        font.pixelSize: 35
    }
    Item {
        objectName: "cardDamageBars"
        x: damageRow.lineX(width)
        width: childrenRect.width
        height: 10

        Repeater {
            model: damageRow.row.bars

            Rectangle {
                required property var modelData

                objectName: "cardDamageBar"
                width: modelData.width
                height: 10
                color: modelData.colour
            }
        }
    }
    CardDamageFigures {
        x: damageRow.lineX(width)
        visible: damageRow.row.figuresAbove
        figures: damageRow.row.figures
    }
    Item {
        width: 1
        height: 10
    }
    CardDamageFigures {
        x: damageRow.lineX(width)
        visible: damageRow.row.figuresBelow
        figures: damageRow.row.figures
    }
}
