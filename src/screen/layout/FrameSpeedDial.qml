import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The speed dial: a floating button that opens a column of labelled actions upwards.
Column {
    id: dial

    required property AppContext app
    property bool open: false

    objectName: "speedDial"
    spacing: 12

    // The open entries stand on a card of their own, so their labels never mix with the panel
    // text below them.
    Rectangle {
        objectName: "speedDialBackdrop"
        visible: dial.open
        anchors.right: parent.right
        width: actions.width + 24
        height: actions.height + 24
        radius: 12
        color: "white"
        border.color: "#40000000"
        border.width: 1

        Column {
            id: actions
            objectName: "speedDialActions"
            anchors.centerIn: parent
            spacing: 10

            Repeater {
                id: repeater
                objectName: "speedDialRepeater"
                model: dial.app.frame.speedDialRows

                delegate: Row {
                    id: entry

                    required property var modelData

                    objectName: "speedDialEntry"
                    spacing: 10
                    layoutDirection: Qt.RightToLeft
                    anchors.right: parent.right

                    RoundButton {
                        id: entryButton

                        icon.source: entry.modelData.icon
                        icon.width: 22
                        icon.height: 22
                        Material.background: "white"
                        background: RaisedBackground {
                            control: entryButton
                            fill: "white"
                            radius: entryButton.width / 2
                            implicitWidth: entryButton.Material.buttonHeight
                        }
                        onClicked: {
                            dial.open = false
                            dial.app.controls.activate(entry.modelData.action, entry.modelData.argument)
                        }
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.label
                        padding: 6
                        background: Rectangle {
                            color: "white"
                            radius: 4
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        id: dialButton

        objectName: "speedDialButton"
        anchors.right: parent.right
        width: 56
        height: 56
        icon.source: dial.open ? "qrc:/assets/images/icons/close.svg"
                               : "qrc:/assets/images/icons/add.svg"
        icon.width: 26
        icon.height: 26
        Material.background: dial.app.theme.lightPrimary
        background: RaisedBackground {
            control: dialButton
            fill: dial.app.theme.lightPrimary
            radius: dialButton.width / 2
        }
        onClicked: dial.open = !dial.open
    }
}
