import QtQuick
import QtQuick.Layouts
import Lumvarro

// A slider row of an input card: the selectable caption beside a slider in the theme's colours.
// The caption stays on one line, scaled down when it is wider than its place, so that a value
// never parts from its label.
// `row` is a slider row of a view model ({caption, handler, value, from, to, stepSize, label});
// moving the slider reports the handler's name and the slider's value.
RowLayout {
    id: labelled

    required property var row
    required property ThemeController theme
    property real captionWidth: 150
    property real fontSize: 15

    signal moved(string handler, real value)

    spacing: 4

    ScaleDownBox {
        Layout.preferredWidth: labelled.captionWidth
        Layout.alignment: Qt.AlignVCenter

        SelectableText {
            objectName: "caption"
            text: labelled.row.caption
            font.pixelSize: labelled.fontSize
        }
    }

    ThemedSlider {
        objectName: "slider"
        Layout.fillWidth: true
        Layout.minimumWidth: 80
        theme: labelled.theme
        label: labelled.row.label
        from: labelled.row.from
        to: labelled.row.to
        stepSize: labelled.row.stepSize
        value: labelled.row.value
        onMoved: labelled.moved(labelled.row.handler, value)
    }
}
