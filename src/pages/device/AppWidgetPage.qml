import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The home-screen widget's set-up page: the account cookie, the game server on a wheel, the help
// link, and Save in the title bar.
Page {
    id: page

    required property AppContext app
    readonly property AppWidgetPageState state: app.devicePages.widgetPage()

    Component.onCompleted: state.fetchserverstaus()

    Connections {
        target: page.state
        function onCookieLoaded() {
            cookieField.text = page.state.cookieText
        }
        function onCloseRequested() {
            page.StackView.view.pop()
        }
    }

    header: PageHeader {
        title: page.state.title
        color: page.app.theme.barColor
        textColor: page.app.theme.barTextColor
        onBackRequested: page.StackView.view.pop()

        ToolButton {
            objectName: "saveButton"
            text: page.state.saveText
            font.pixelSize: 16
            font.weight: Font.Medium
            font.capitalization: Font.MixedCase
            Material.foreground: page.app.theme.barTextColor
            onClicked: page.state.save()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height
        clip: true

        Column {
            id: content
            width: parent.width
            padding: 16
            spacing: 16

            ScrollView {
                width: content.width - content.padding * 2
                height: 140

                TextArea {
                    id: cookieField
                    objectName: "cookieField"
                    placeholderText: page.state.cookieLabel
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    background: Rectangle {
                        color: "transparent"
                        border.color: cookieField.activeFocus ? page.app.theme.primary : "#9e9e9e"
                        radius: 4
                    }
                    onTextChanged: page.state.setCookieText(text)
                }
            }
            Button {
                objectName: "serverButton"
                text: page.state.serverCaption
                flat: true
                font.capitalization: Font.MixedCase
                background: Rectangle {
                    implicitWidth: 120
                    implicitHeight: 40
                    color: "transparent"
                    border.color: page.app.theme.primary
                    radius: 4
                }
                onClicked: serverSheet.open()
            }
            Button {
                objectName: "cookieHelpButton"
                width: content.width - content.padding * 2
                text: page.state.helpText
                icon.source: "qrc:/assets/images/icons/help_outline.svg"
                icon.color: "white"
                font.capitalization: Font.MixedCase
                Material.foreground: "white"
                background: Rectangle {
                    implicitHeight: 44
                    radius: 4
                    color: page.app.theme.primaryFill
                }
                onClicked: page.state.openCookieHelp()
            }
        }
    }

    // The server wheel: a bottom sheet that always opens at the first server; turning it chooses
    // at once, Save stores.
    Popup {
        id: serverSheet
        objectName: "serverSheet"
        parent: Overlay.overlay
        modal: true
        dim: true
        width: parent ? parent.width : 0
        height: parent ? parent.height / 4 : 0
        y: parent ? parent.height - height : 0
        padding: 0
        background: Rectangle {
            color: "white"
        }
        onAboutToShow: wheel.positionViewAtFirst()

        Tumbler {
            id: wheel
            objectName: "serverWheel"
            anchors.fill: parent
            model: page.state.serverNames
            visibleItemCount: 5
            wrap: false
            property bool userTurning: false

            function positionViewAtFirst() {
                userTurning = false
                currentIndex = 0
                userTurning = true
            }
            onCurrentIndexChanged: if (userTurning) page.state.onServerWheelChanged(currentIndex)

            delegate: Label {
                required property string modelData
                required property int index
                text: modelData
                height: 44
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 20
                scale: index === Tumbler.tumbler.currentIndex ? 1.3 : 1.0
            }
        }
    }
}
