import QtQuick

// A row of choice chips, numbered or labelled, wrapping onto further lines when they do not fit;
// each reports its own handler's name. The chips are made once for as many choices as the row
// has: new choices of the same number (another selection, another language) change them in place.
Flow {
    id: row

    required property var choices
    property color color: "#2196f3"

    signal chosen(string handler)

    spacing: 4

    Repeater {
        model: row.choices.length

        OptionChip {
            required property int index
            readonly property var choice: row.choices[index]

            objectName: "choice" + index
            text: choice.text
            tooltip: choice.tooltip
            selected: choice.selected
            color: row.color
            onClicked: row.chosen(choice.handler)
        }
    }
}
