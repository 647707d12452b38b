import QtQuick
import Lumvarro

// One row of an options tile: the delegate of its control. The control reads the row's values,
// one role each, from the delegate's model object itself: a change re-evaluates only the bindings
// of the values that moved, and making a row sets no role its control does not show. Chips and
// fields take their own width up to the tile's; sliders and headings take the whole width.
Loader {
    id: entry

    required property string control
    required property QtObject model
    required property int index
    required property AppContext app
    required property OptionTileModel tileModel
    required property real available

    objectName: "optionRow" + index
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
            text: entry.model.text
            selected: entry.model.selected
            color: entry.tileModel.chipColor
            onClicked: entry.app.handlers.invoke(entry.model.handler, entry.model.tapValue)
        }
    }
    Component {
        id: choices

        OptionChoices {
            width: entry.available
            choices: entry.model.choices
            color: entry.tileModel.chipColor
            onChosen: handler => entry.app.handlers.invoke(handler, true)
        }
    }
    Component {
        id: slider

        OptionSlider {
            width: entry.available
            caption: entry.model.caption
            label: entry.model.label
            from: entry.model.from
            to: entry.model.to
            stepSize: entry.model.stepSize
            value: entry.model.value
            handler: entry.model.handler
            theme: entry.app.theme
            onMoved: (handler, value) => entry.app.handlers.invoke(handler, value)
        }
    }
    Component {
        id: dropDown

        OptionDropDown {
            width: Math.min(implicitWidth, entry.available)
            maxWidth: entry.available
            text: entry.model.text
            items: entry.model.items
            selectedIndex: entry.model.selectedIndex
            selectedText: entry.model.selectedText
            onPicked: value => entry.app.handlers.invoke(entry.model.handler, value)
        }
    }
    Component {
        id: field

        OptionField {
            available: entry.available
            text: entry.model.text
            fieldText: entry.model.fieldText
            maxLength: entry.model.maxLength
            inputHints: entry.model.inputHints
            validator: entry.model.validator
            hasChip: entry.model.hasChip
            chipText: entry.model.chipText
            chipSelected: entry.model.selected
            color: entry.tileModel.chipColor
            onChipClicked: entry.app.handlers.invoke(entry.model.handler, entry.model.tapValue)
            onEdited: text => entry.tileModel.type(entry.index, text)
        }
    }
    Component {
        id: checkBox

        OptionCheckBox {
            width: Math.min(implicitWidth, entry.available)
            text: entry.model.text
            checkedInModel: entry.model.selected
            onToggledTo: checked => entry.app.handlers.invoke(entry.model.handler, checked)
        }
    }
    Component {
        id: heading

        PlainText {
            width: entry.available
            topPadding: 6
            text: entry.model.text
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
