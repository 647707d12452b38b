import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// One build of the shared-builds page on its character's splash image: constellation, id, gear,
// and the "Open Link" and "Copy Panel" buttons. Verified cards add a title, an info box and badges;
// saved cards show their character's monogram and name.
Item {
    id: card

    required property var build
    required property SharedBuildsPageModel model
    property bool verified: false
    property bool saved: false

    width: 320
    height: parent ? parent.height : 515
    // The badges stand over the right end of the title bar and the info box; their texts keep to
    // the part left of them, so nothing of either is covered.
    readonly property real textWidth: 235 - 12

    Pane {
        id: pane
        x: 10
        y: 10
        width: 300
        height: card.height - 20
        padding: 0
        Material.elevation: 2
        background: Rectangle {
            radius: 10
            color: card.build.color
            Image {
                anchors.fill: parent
                source: card.build.splash
                fillMode: Image.PreserveAspectCrop
            }
        }

        Column {
            width: parent.width

            Rectangle {
                visible: card.verified
                width: parent.width
                height: 20
                color: card.build.fill
                radius: 10
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 10
                    color: parent.color
                }
                Label {
                    objectName: "verifiedTitle"
                    x: 6
                    width: card.textWidth
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    elide: Text.ElideRight
                    text: card.build.title ?? ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                visible: card.verified
                width: parent.width
                height: 100
                color: "white"
                radius: 10
                Rectangle {
                    width: parent.width
                    height: 10
                    color: "white"
                }
                Flickable {
                    objectName: "verifiedInfo"
                    x: 6
                    y: 4
                    width: card.textWidth
                    height: parent.height - 8
                    clip: true
                    contentHeight: info.height
                    SelectableText {
                        id: info
                        width: parent.width
                        wrapMode: TextEdit.Wrap
                        text: card.build.info ?? ""
                    }
                }
            }
            Item {
                visible: card.verified
                width: 1
                height: 10
            }
            Label {
                text: card.build.cons
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 50
                font.weight: Font.Bold
                lineHeight: 1.1
            }
            Label {
                visible: !card.saved
                text: card.build.idText ?? ""
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 10
            }
            // A saved build shows its character: its monogram and its name.
            Item {
                width: parent.width
                height: 140

                Loader {
                    active: card.saved
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: Row {
                        spacing: 10

                        PictureCard {
                            objectName: "characterMonogram"
                            picture: card.build.portrait
                            boxSize: 80
                            tappable: false
                        }
                        Label {
                            objectName: "characterName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 190)
                            padding: 8
                            wrapMode: Text.Wrap
                            text: card.build.name
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 20
                            font.weight: Font.Bold
                            background: Rectangle {
                                radius: 6
                                color: card.build.fill
                            }
                        }
                    }
                }
            }
            GearGroup {
                card: card.build
            }
            Item {
                width: 1
                height: card.saved ? 60 : (card.verified ? 25 : 20)
            }
            CardButton {
                objectName: "openLinkButton"
                visible: !card.saved
                fill: card.build.fill
                text: card.model.texts.openLink
                icon.source: "qrc:/assets/images/icons/link.svg"
                onClicked: card.model.openLink(card.build.id)
            }
            Item {
                visible: !card.saved
                width: 1
                height: 10
            }
            CardButton {
                objectName: "copyPanelButton"
                fill: card.build.fill
                text: card.model.texts.copyPanel
                icon.source: "qrc:/assets/images/icons/content_copy.svg"
                onClicked: card.model.copyPanel(card.build.buildinfo)
            }
        }
    }

    Image {
        objectName: "verifiedBadge"
        visible: card.verified
        x: 245
        y: -5
        width: 80
        height: 80
        sourceSize: Qt.size(80, 80)
        source: "qrc:/assets/images/icons/verified_badge.svg"
    }
    Image {
        objectName: "officialBadge"
        visible: card.verified && card.build.official === true
        x: 245
        y: 75
        width: 80
        height: 80
        sourceSize: Qt.size(80, 80)
        source: "qrc:/assets/images/icons/official_badge.svg"
    }

    // Makes its texts selectable.
    TextSelection {}
}
