import QtQuick
import QtQuick.Layouts
import Lumvarro

// A slider row of an input card: the selectable caption beside a slider in the theme's colours.
// The caption stays on one line, scaled down when it is wider than its place, so that a value
// never parts from its label.
// `row` holds a slider row of a view model (caption, handler, value, from, to, stepSize, label): a
// slider list's delegate gives its row's model object, one role per value, so that a new caption
// and position re-evaluate only the bindings that show them; a single row is given as a map. Moving the slider reports the handler's name and the slider's value.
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
        id: slider

        objectName: "slider"
        Layout.fillWidth: true
        Layout.minimumWidth: 80
        theme: labelled.theme
        label: labelled.row.label
        from: labelled.row.from
        to: labelled.row.to
        stepSize: labelled.row.stepSize
        // Read again whenever the range moves: a row of another range may reach the slider before
        // its new bounds, and the slider would keep the value clamped to the old ones.
        value: slider.from, slider.to, labelled.row.value
        onMoved: labelled.moved(labelled.row.handler, value)
    }
}
