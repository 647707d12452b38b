import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumvarro

// The sub-stat dialog of one artifact slot: ten rows of a switch, the stat's text between two
// arrows, and a slider. Every change is stored at once; a tap outside closes it. A held arrow
// repeats; with Shift it takes the row's large step.
Dialog {
    id: dialog

    required property SubStatDialogModel stats
    required property ThemeController theme
    required property MessageHost messages

    objectName: "subStatDialog"
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    background: Rectangle {
        color: "white"
        radius: 10
    }
    width: Math.min(parent ? parent.width - 32 : 520, 520)
    height: Math.min(parent ? parent.height - 32 : implicitHeight, implicitHeight)
    // Compact, so that all ten rows fit a window 800 tall: the list scrolls only in a lower one.
    topPadding: 0
    leftPadding: 12
    rightPadding: 12
    bottomPadding: 12
    title: stats.title
    header: PlainLabel {
        objectName: "subStatTitle"
        text: dialog.title
        font.pixelSize: 20
        padding: 16
        bottomPadding: 4
        elide: Text.ElideRight
    }

    onOpened: messages.dialogOpened(objectName)

    contentItem: Item {
        implicitHeight: rows.contentHeight

        ListView {
            id: rows

            objectName: "rows"
            anchors.fill: parent
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.stats.rows
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                id: statRow

                required property int index
                required property bool on
                required property string text
                required property double value
                required property double max
                required property string label
                required property double keyStep

                objectName: "row" + index
                width: ListView.view.width - 12
                height: 62

                // A press beside the controls only redraws the main screen.
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.stats.pressRow(statRow.index)
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: 4

                    InstantCheckBox {
                        objectName: "switch"
                        checked: statRow.on
                        nextCheckState: function () { return checkState }
                        onClicked: dialog.stats.switchRow(statRow.index, !statRow.on)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true

                            StepButton {
                                objectName: "stepDown"
                                iconSource: "qrc:/assets/images/icons/left.svg"
                                theme: dialog.theme
                                hint: dialog.stats.stepHint
                                onClicked: dialog.stats.stepDown(statRow.index)
                            }
                            PlainText {
                                objectName: "text"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: statRow.text
                                font.pixelSize: 16
                            }
                            StepButton {
                                objectName: "stepUp"
                                iconSource: "qrc:/assets/images/icons/right.svg"
                                theme: dialog.theme
                                hint: dialog.stats.stepHint
                                onClicked: dialog.stats.stepUp(statRow.index)
                            }
                        }
                        ThemedSlider {
                            objectName: "slider"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 26
                            topPadding: 0
                            bottomPadding: 0
                            theme: dialog.theme
                            label: statRow.label
                            keyStep: statRow.keyStep
                            from: 0
                            to: statRow.max
                            value: statRow.value
                            // The handle shows what was stored: a refused move leaves it as it
                            // was.
                            onMoved: {
                                dialog.stats.slide(statRow.index, value)
                                value = Qt.binding(() => statRow.value)
                            }
                        }
                    }
                }
            }
        }

        // A refused switch says why here, inside the dialog, over the bottom of the rows: it
        // takes no room from them and moves none under the pointer.
        MessageBar {
            objectName: "subStatMessageBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            z: 1
            host: dialog.messages
            place: dialog.objectName
        }
    }

    // A closed dialog's list is built anew when it opens, not on every redraw.
    onClosed: {
        messages.dialogClosed(objectName)
        dialog.stats.dialogClosed()
    }

    Connections {
        target: dialog.stats
        function onOpenRequested() { dialog.open() }
    }
}
