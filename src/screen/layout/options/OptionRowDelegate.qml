import QtQuick
import Lumvarro

// One row of an options tile: the delegate of its control, given the row's values, one role each
// (a change re-evaluates only the bindings of the values that moved). Chips and fields take their
// own width up to the tile's; sliders and headings take the whole width.
Loader {
    id: entry

    required property string control
    required property string text
    required property string tooltip
    required property bool selected
    required property bool tapValue
    required property string handler
    required property var choices
    required property var items
    required property int selectedIndex
    required property string selectedText
    required property string fieldText
    required property int maxLength
    required property bool decimal
    required property var validator
    required property bool hasChip
    required property string chipText
    required property string caption
    required property string label
    required property real from
    required property real to
    required property real stepSize
    required property real value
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
            text: entry.text
            selected: entry.selected
            color: entry.tileModel.chipColor
            onClicked: entry.app.handlers.invoke(entry.handler, entry.tapValue)
        }
    }
    Component {
        id: choices

        OptionChoices {
            width: entry.available
            choices: entry.choices
            color: entry.tileModel.chipColor
            onChosen: handler => entry.app.handlers.invoke(handler, true)
        }
    }
    Component {
        id: slider

        OptionSlider {
            width: entry.available
            caption: entry.caption
            label: entry.label
            from: entry.from
            to: entry.to
            stepSize: entry.stepSize
            value: entry.value
            handler: entry.handler
            theme: entry.app.theme
            onMoved: (handler, value) => entry.app.handlers.invoke(handler, value)
        }
    }
    Component {
        id: dropDown

        OptionDropDown {
            width: Math.min(implicitWidth, entry.available)
            maxWidth: entry.available
            text: entry.text
            items: entry.items
            selectedIndex: entry.selectedIndex
            selectedText: entry.selectedText
            onPicked: value => entry.app.handlers.invoke(entry.handler, value)
        }
    }
    Component {
        id: field

        OptionField {
            available: entry.available
            text: entry.text
            fieldText: entry.fieldText
            maxLength: entry.maxLength
            decimal: entry.decimal
            validator: entry.validator
            hasChip: entry.hasChip
            chipText: entry.chipText
            chipSelected: entry.selected
            color: entry.tileModel.chipColor
            onChipClicked: entry.app.handlers.invoke(entry.handler, entry.tapValue)
            onEdited: text => entry.tileModel.type(entry.index, text)
        }
    }
    Component {
        id: checkBox

        OptionCheckBox {
            width: Math.min(implicitWidth, entry.available)
            text: entry.text
            checkedInModel: entry.selected
            onToggledTo: checked => entry.app.handlers.invoke(entry.handler, checked)
        }
    }
    Component {
        id: heading

        PlainText {
            width: entry.available
            topPadding: 6
            text: entry.text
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
