import QtQuick

// Holds a ripple of the style (its one child, declared as a component) that is made the first
// time `wanted` holds and kept from then on. Until then nothing of it stands in the window: a
// ripple at rest draws nothing, yet the renderer walks its node in every frame.
Item {
    id: holder

    // Whether the control is pressed, hovered or focused.
    required property bool wanted
    default property Component ripple
    property bool kept: false

    onWantedChanged: if (holder.wanted) holder.kept = true

    Loader {
        anchors.fill: parent
        active: holder.wanted || holder.kept
        sourceComponent: holder.ripple
    }
}
