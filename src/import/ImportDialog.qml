import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// Import from uid: the UID field, the count-down button, one icon per filled profile slot, the
// help text and the hint, over a bar with the profile service's logo. It stays open until the
// player dismisses it; its content, the count-down among it, is made anew at every opening.
Dialog {
    id: dialog

    required property ProfileImport profile
    required property ThemeController theme
    required property MessageHost messages

    objectName: "importDialog"
    modal: true
    focus: true
    parent: Overlay.overlay
    // Its top stays where it opened whatever appears below the button (icons, hint, a message),
    // so the UID field and the button never move under the pointer. The place depends on the
    // window only: centred for the dialog's fullest content, never above the window's top.
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(16, (parent.height - 640) / 2) : 0
    width: Math.min(parent ? parent.width - 32 : 900, 900)
    title: profile.title
    background: Rectangle {
        color: "white"
        radius: 10
    }

    contentItem: Loader {
        id: content

        active: false
        sourceComponent: Column {
            spacing: 10

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.profile.uidLabel
                    font.pixelSize: 15
                }
                TextField {
                    objectName: "uidField"
                    width: 100
                    height: 50
                    font.pixelSize: 15
                    text: dialog.profile.uidText
                    inputMethodHints: Qt.ImhDigitsOnly
                    maximumLength: 10
                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9]{0,10}/
                    }
                    onTextEdited: dialog.profile.setUid(text)
                }
            }

            CountdownTimerButton {
                id: importButton

                objectName: "importButton"
                anchors.horizontalCenter: parent.horizontalCenter
                color: dialog.theme.primaryFill
                child: Component {
                    // Of normal weight: the strokes of a light face are too thin to reach
                    // their white on the fill.
                    PlainLabel {
                        objectName: "importButtonLabel"
                        text: dialog.profile.buttonText
                        color: "white"
                        font.pixelSize: 18
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                loader: Component {
                    Item {
                        Rectangle {
                            objectName: "countdownBadge"
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: 13
                            color: "white"

                            PlainLabel {
                                objectName: "secondsLeft"
                                anchors.centerIn: parent
                                text: importButton.secondsText
                                font.pixelSize: 15
                                font.weight: Font.Light
                                font.letterSpacing: -1
                            }
                        }
                    }
                }
                onPressedWith: countdown => dialog.profile.importProfile(countdown)
            }

            Flickable {
                objectName: "icons"
                visible: dialog.profile.iconsShown
                width: parent.width
                height: 122
                contentWidth: iconRow.width
                contentHeight: iconRow.height
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                ScrollBar.horizontal: ScrollBar {
                    policy: ScrollBar.AlwaysOn
                }

                Row {
                    id: iconRow

                    topPadding: 2
                    leftPadding: 2
                    spacing: 10

                    Repeater {
                        model: dialog.profile.icons

                        PictureCard {
                            required property var modelData

                            objectName: "profileIcon" + modelData.slot
                            picture: modelData.picture
                            boxSize: 100
                            pressColor: "#1e0000ff"  // blue at 30 of 255
                            onTapped: dialog.profile.setpanelfromuid(modelData.slot)
                        }
                    }
                }
            }

            PlainLabel {
                objectName: "helpText"
                width: parent.width
                text: dialog.profile.helpText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
            }

            PlainLabel {
                objectName: "hint"
                visible: dialog.profile.hintShown
                width: parent.width
                text: dialog.profile.hintText
                wrapMode: Text.Wrap
                color: dialog.theme.primaryText
                font.pixelSize: 15
            }

            // The messages of the import show here, under the help text, while the dialog is open.
            MessageBar {
                objectName: "importMessageBar"
                width: parent.width
                host: dialog.messages
                place: dialog.objectName
            }
        }
    }

    footer: Rectangle {
        implicitHeight: 50
        color: dialog.theme.primaryFill
        radius: 10

        Image {
            objectName: "serviceLogo"
            anchors.fill: parent
            anchors.margins: 8
            source: dialog.profile.logo
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
    }

    onAboutToShow: {
        content.active = false
        content.active = true
        messages.dialogOpened(objectName)
    }
    onClosed: {
        messages.dialogClosed(objectName)
        content.active = false
    }

    Connections {
        target: dialog.profile
        function onOpenRequested() {
            dialog.open()
        }
    }
}
