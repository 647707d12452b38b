import QtQuick
import Lumvarro

// One row of an options tile: the control of its row. Each kind of control is made the first time
// the row shows it and kept, hidden while the row shows another, so a row that another character
// gives another control, and this character's again, makes nothing; a kept control takes the
// values of the row it shows now. The control reads the row's values, one role each, from the
// delegate's model object itself: a change re-evaluates only the bindings of the values that
// moved. Chips and fields take their own width up to the tile's; sliders and headings take the
// whole width. A spare row (kept for a longer tile) hides.
Item {
    id: entry

    required property string control
    required property bool spare
    required property QtObject model
    required property int index
    required property AppContext app
    required property OptionTileModel tileModel
    required property real available
    // The control shown, by its control's name ("chip" and "infoChip" show a chip).
    readonly property Loader shown: ({
            "chip": chipControl,
            "infoChip": chipControl,
            "choices": choicesControl,
            "slider": sliderControl,
            "dropDown": dropDownControl,
            "field": fieldControl,
            "checkBox": checkBoxControl,
            "heading": headingControl,
            "gap": gapControl
        })[control] || null

    // Makes the control shown, if it is not made yet.
    function makeShownControl() {
        if (shown)
            shown.active = true
    }

    objectName: "optionRow" + index
    visible: !spare
    width: shown ? shown.width : 0
    height: shown ? shown.height : 0

    Component.onCompleted: makeShownControl()
    onShownChanged: makeShownControl()

    Loader {
        id: chipControl

        active: false
        visible: entry.shown === chipControl
        sourceComponent: chip
    }
    Loader {
        id: choicesControl

        active: false
        visible: entry.shown === choicesControl
        sourceComponent: choices
    }
    Loader {
        id: sliderControl

        active: false
        visible: entry.shown === sliderControl
        sourceComponent: slider
    }
    Loader {
        id: dropDownControl

        active: false
        visible: entry.shown === dropDownControl
        sourceComponent: dropDown
    }
    Loader {
        id: fieldControl

        active: false
        visible: entry.shown === fieldControl
        sourceComponent: field
    }
    Loader {
        id: checkBoxControl

        active: false
        visible: entry.shown === checkBoxControl
        sourceComponent: checkBox
    }
    Loader {
        id: headingControl

        active: false
        visible: entry.shown === headingControl
        sourceComponent: heading
    }
    Loader {
        id: gapControl

        active: false
        visible: entry.shown === gapControl
        sourceComponent: gap
    }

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
