import QtQuick

// The damage-rows box of the damage card: a light panel whose 640 x 118 inner area holds the
// current character's rows, laid out at their natural size and scaled down as a whole (never up) to
// fit, centred both ways.
Item {
    id: damageBox

    property var box: ({})

    width: 660
    height: 130

    CardPanel {
        anchors.fill: parent
        dark: false
    }

    Item {
        id: area

        readonly property real factor: Math.min(1, width / Math.max(1, rows.width),
                                                height / Math.max(1, rows.height))

        x: 10
        y: 10
        width: damageBox.width - 20
        height: damageBox.height - 12

        Column {
            id: rows

            objectName: "cardDamageRows"
            x: (area.width - width * area.factor) / 2
            y: (area.height - height * area.factor) / 2
            scale: area.factor
            transformOrigin: Item.TopLeft

            Repeater {
                model: damageBox.box.content?.groups ?? []

                Column {
                    id: group

                    required property var modelData

                    spacing: modelData.spacing

                    Repeater {
                        model: group.modelData.rows

                        CardDamageRow {
                            required property var modelData

                            x: group.modelData.centred ? (group.width - width) / 2 : 0
                            row: modelData
                        }
                    }
                }
            }
        }
    }
}
