import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The toolbox page: one tab per outside website, its picture and a button opening the site.
Page {
    id: page

    required property AppContext app
    readonly property WebsitePageModel model: app.devicePages.websitePage()

    Binding {
        target: page.model
        property: "windowHeight"
        value: page.Window.height
    }

    header: Column {
        PageHeader {
            width: page.width
            title: page.model.title
            color: page.app.theme.barColor
            textColor: page.app.theme.barTextColor
            onBackRequested: page.StackView.view.pop()
        }
        TabBar {
            id: tabs
            objectName: "websiteTabs"
            width: page.width
            currentIndex: views.currentIndex
            Material.background: page.app.theme.barColor
            Material.foreground: page.app.theme.barTextColor
            Material.accent: page.app.theme.barTextColor

            Repeater {
                model: page.model.tabs
                TabButton {
                    required property var modelData
                    text: modelData.label
                }
            }
        }
    }

    SwipeView {
        id: views
        objectName: "websiteViews"
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        clip: true

        Repeater {
            model: page.model.tabs
            Rectangle {
                id: view
                required property var modelData
                required property int index
                color: modelData.background

                // The picture is as wide as the table says and as high as its own proportions
                // make it; a view too low for it scrolls.
                Flickable {
                    objectName: "websiteView" + view.index
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: Math.max(height, column.height)
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        anchors.centerIn: parent
                        spacing: 10

                        Image {
                            objectName: "websitePicture" + view.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: view.modelData.pictureWidth
                            sourceSize.width: view.modelData.pictureWidth
                            fillMode: Image.PreserveAspectFit
                            source: view.modelData.picture
                        }
                        Button {
                            objectName: "websiteButton" + view.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            flat: true
                            contentItem: Label {
                                text: view.modelData.buttonLabel
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 30
                                font.weight: Font.Bold
                                horizontalAlignment: Text.AlignHCenter
                            }
                            background: Rectangle {
                                color: "transparent"
                                border.color: "white"
                                border.width: 1
                                radius: 4
                            }
                            onClicked: page.model.openSite(view.index)
                        }
                    }
                }
            }
        }
    }
}
