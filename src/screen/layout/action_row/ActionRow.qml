import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The action row: the six buttons in one wrapping line, then the two scale sliders.
Flow {
    id: row

    required property ActionRowModel model
    required property color primary

    spacing: 10

    Repeater {
        model: row.model.buttonRows

        Button {
            id: button

            required property var modelData

            objectName: "action_" + modelData.action
            font.pixelSize: 14
            text: modelData.label
            icon.source: modelData.icon
            icon.width: 24
            icon.height: 24
            icon.color: "white"
            display: AbstractButton.TextBesideIcon
            Material.background: row.primary
            Material.foreground: "white"
            background: RaisedBackground {
                control: button
                fill: row.primary
            }
            onClicked: row.model.activate(modelData.action)
        }
    }

    ScaleSlider {
        objectName: "statScaleSlider"
        label: row.model.statScaleLabel
        value: row.model.statScale
        onMoved: value => row.model.changeStatScale(value)
    }

    ScaleSlider {
        objectName: "dmgScaleSlider"
        label: row.model.dmgScaleLabel
        value: row.model.dmgScale
        onMoved: value => row.model.changeDmgScale(value)
    }
}
