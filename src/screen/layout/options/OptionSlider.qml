import QtQuick
import Lumvarro

// A slider row of an options tile: the selectable caption, then the slider, centred. The slider
// gives up width first (down to 120); only then is the row scaled down as a whole. It takes a row of
// any range in place.
ScaleDownBox {
    id: box

    required property string caption
    required property string label
    required property real from
    required property real to
    required property real stepSize
    required property real value
    required property string handler
    required property ThemeController theme

    signal moved(string handler, real value)

    centred: true

    Row {
        spacing: 8

        SelectableText {
            id: caption

            objectName: "caption"
            anchors.verticalCenter: parent.verticalCenter
            text: box.caption
            font.pixelSize: 14
        }
        ThemedSlider {
            id: slider

            objectName: "slider"
            width: Math.max(120, Math.min(220, box.width - caption.implicitWidth - 8))
            anchors.verticalCenter: parent.verticalCenter
            theme: box.theme
            label: box.label
            from: box.from
            to: box.to
            stepSize: box.stepSize
            // Read again whenever the range moves: a row of another range may reach the slider
            // before its new bounds, and the slider would keep the value clamped to the old ones.
            value: slider.from, slider.to, box.value
            onMoved: box.moved(box.handler, value)
        }
    }
}
