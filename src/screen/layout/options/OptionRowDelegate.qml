import QtQuick
import Lumvarro

// One row of an options tile: the delegate of its control, given the row's values. Chips and
// fields take their own width up to the tile's; sliders and headings take the whole width.
Loader {
    id: entry

    required property string control
    required property var row
    required property int index
    required property AppContext app
    required property OptionTileModel tileModel
    required property real available
    required property bool spare

    objectName: "optionRow" + index
    visible: !spare
    sourceComponent: ({
            "chip": chip,
            "infoChip": chip,
            "choices": choices,
            "slider": slider,
            "dropDown": dropDown,
            "field": field,
            "checkBox": checkBox,
            "heading": heading,
            "gap": gap
        })[control]

    Component {
        id: chip

        OptionChip {
            width: Math.min(implicitWidth, entry.available)
            text: entry.row.text
            selected: entry.row.selected
            color: entry.tileModel.chipColor
            onClicked: entry.app.handlers.invoke(entry.row.handler, entry.row.tapValue)
        }
    }
    Component {
        id: choices

        OptionChoices {
            width: entry.available
            choices: entry.row.choices
            color: entry.tileModel.chipColor
            onChosen: handler => entry.app.handlers.invoke(handler, true)
        }
    }
    Component {
        id: slider

        OptionSlider {
            width: entry.available
            row: entry.row
            theme: entry.app.theme
            onMoved: (handler, value) => entry.app.handlers.invoke(handler, value)
        }
    }
    Component {
        id: dropDown

        OptionDropDown {
            width: Math.min(implicitWidth, entry.available)
            maxWidth: entry.available
            row: entry.row
            onPicked: value => entry.app.handlers.invoke(entry.row.handler, value)
        }
    }
    Component {
        id: field

        OptionField {
            available: entry.available
            row: entry.row
            color: entry.tileModel.chipColor
            onChipClicked: entry.app.handlers.invoke(entry.row.chip.handler, entry.row.chip.tapValue)
            onEdited: text => entry.tileModel.type(entry.index, text)
        }
    }
    Component {
        id: checkBox

        OptionCheckBox {
            width: Math.min(implicitWidth, entry.available)
            row: entry.row
            onToggledTo: checked => entry.app.handlers.invoke(entry.row.handler, checked)
        }
    }
    Component {
        id: heading

        PlainText {
            width: entry.available
            topPadding: 6
            text: entry.row.text
            color: "black"
            font.pixelSize: 15
            font.bold: true
            wrapMode: Text.Wrap
        }
    }
    Component {
        id: gap

        Item {
            width: entry.available
            height: 4
        }
    }
}
