import QtQuick
import QtQuick.Controls
import Lumvarro

// A button that shrinks into a round badge while it counts seconds down, then grows back. Every
// press is reported with the button's state, whatever it is; the handler decides what to start.
AbstractButton {
    id: button

    // What the button shows while idle, and while busy (the badge with the seconds left).
    property Component child
    property Component loader
    property color color
    readonly property CountdownTimerButtonState countdown: countdownState
    readonly property string secondsText: countdownState.secondsText

    signal pressedWith(CountdownTimerButtonState countdown)

    implicitWidth: countdownState.width
    implicitHeight: 30
    padding: 0
    hoverEnabled: true

    background: Rectangle {
        radius: countdownState.radius
        color: button.color
        border.width: 0
        border.color: "transparent"

        // Hovered and pressed, the fill darkens: the white label on it reads better, never worse.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            opacity: button.pressed ? 0.25 : (button.hovered ? 0.1 : 0)
        }
    }

    contentItem: Loader {
        objectName: "countdownContent"
        sourceComponent: countdownState.busy ? button.loader : button.child
    }

    onClicked: button.pressedWith(countdownState)

    CountdownTimerButtonState {
        id: countdownState
    }
}
