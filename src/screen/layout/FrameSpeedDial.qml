import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The speed dial: a floating button that opens a list of labelled actions above it. The open list
// holds the pointer: a click outside it closes it and reaches nothing beneath, and a click on an
// entry's label acts as the entry's button. The list keeps below the top of the page: where its
// entries do not fit there, it scrolls.
Item {
    id: dial

    required property AppContext app
    property bool open: false

    objectName: "speedDial"
    implicitWidth: dialButton.width
    implicitHeight: dialButton.height

    onOpenChanged: open ? entries.open() : entries.close()

    // The open entries stand on a card of their own, so their labels never mix with the panel
    // text below them.
    Popup {
        id: entries

        // The room between the top of the page and the list, and between the list and the button.
        readonly property real topGap: 8
        readonly property real buttonGap: 12

        objectName: "speedDialBackdrop"
        parent: dialButton
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        enter: null
        exit: null
        padding: 12
        x: dialButton.width - width
        y: -height - buttonGap
        // The dial's own top is its distance from the top of the page.
        height: Math.min(implicitHeight, dial.y - buttonGap - topGap)
        onClosed: dial.open = false

        // Its rows take new texts only while it is shown, and as it opens.
        Binding {
            target: dial.app.frame
            property: "speedDialShown"
            value: entries.visible
        }

        background: Rectangle {
            radius: 12
            color: "white"
            border.color: "#40000000"
            border.width: 1
        }

        contentItem: Flickable {
            id: scroller

            readonly property bool scrolls: contentHeight > height

            objectName: "speedDialScroller"
            implicitWidth: actions.width + (scrolls ? scrollBar.width + 4 : 0)
            implicitHeight: actions.height
            contentWidth: width
            contentHeight: actions.height
            clip: scrolls
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                id: scrollBar

                policy: scroller.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Column {
                id: actions

                objectName: "speedDialActions"
                spacing: 10

                Repeater {
                    id: repeater

                    objectName: "speedDialRepeater"
                    model: dial.app.frame.speedDialRows

                    delegate: Row {
                        id: entry

                        required property var modelData

                        function activate() {
                            dial.open = false
                            dial.app.controls.activate(entry.modelData.action,
                                                       entry.modelData.argument)
                        }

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
                            onClicked: entry.activate()
                        }
                        PlainLabel {
                            objectName: "speedDialLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.label
                            padding: 6
                            background: Rectangle {
                                color: labelArea.containsMouse ? "#14000000" : "white"
                                radius: 4
                            }

                            MouseArea {
                                id: labelArea

                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: entry.activate()
                            }
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        id: dialButton

        objectName: "speedDialButton"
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
