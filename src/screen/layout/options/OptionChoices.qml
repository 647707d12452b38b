import QtQuick
import Lumvarro

// A row of choice chips, numbered or labelled, wrapping onto further lines when they do not fit;
// each reports its own handler's name. The chips change in place with new choices (another
// selection, another language, another character); chips past the end are kept, hidden, for a
// longer row, so only a row longer than any before makes chips.
Flow {
    id: row

    required property var choices
    property color color: "#2196f3"

    signal chosen(string handler)

    spacing: 4

    Repeater {
        model: EntryRows {
            values: row.choices
        }

        OptionChip {
            required property var modelData
            required property int index
            required property bool spare

            objectName: "choice" + index
            visible: !spare
            text: modelData.text
            selected: modelData.selected
            color: row.color
            onClicked: row.chosen(modelData.handler)
        }
    }
}
