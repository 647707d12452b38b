import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

// The shared-builds page: a character filter, the verified builds, the user's saved builds and
// every player's builds, the two back-end lists with pagers.
Page {
    id: page

    required property AppContext app
    readonly property SharedBuildsPageModel model: app.contentPages.sharedBuildsPage(page)
    // The part the page opens on: "saved" brings the saved builds to the top once they are read.
    property string section: ""
    property bool sectionShown: section === ""

    function showSection() {
        if (sectionShown || !model.savedShown)
            return
        sectionShown = true
        // The heading has just come: its place is known once the column has laid it out.
        column.forceLayout()
        scroll.contentY = Math.min(savedHeading.y, Math.max(0, scroll.contentHeight - scroll.height))
    }

    Connections {
        target: page.model
        function onSavedChanged() { Qt.callLater(page.showSection) }
    }
    Component.onCompleted: Qt.callLater(page.showSection)

    header: PageHeader {
        width: page.width
        title: page.model.texts.title
        color: page.app.theme.barColor
        textColor: page.app.theme.barTextColor
        onBackRequested: page.StackView.view.pop()
    }

    component Heading: Label {
        x: 10
        textFormat: Text.PlainText
        color: "black"
        font.pixelSize: 20
        font.weight: Font.Bold
        lineHeight: 1.1
    }

    Flickable {
        id: scroll
        objectName: "sharedBuildsScroll"
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: parent.width

            Item {
                width: parent.width
                height: 40
                ComboBox {
                    objectName: "characterFilter"
                    anchors.centerIn: parent
                    width: 200
                    height: 40
                    model: page.model.filterOptions
                    textRole: "label"
                    valueRole: "value"
                    currentIndex: page.model.filterIndex
                    onActivated: index => page.model.filterIndex = index
                }
            }
            Heading {
                text: page.model.texts.verifiedHeading
            }
            BuildStrip {
                objectName: "verifiedStrip"
                height: 650
                model: page.model
                list: page.model.verified
                verified: true
            }
            ContentPager {
                objectName: "verifiedPager"
                anchors.horizontalCenter: parent.horizontalCenter
                list: page.model.verified
            }
            Heading {
                id: savedHeading
                objectName: "savedHeading"
                visible: page.model.savedShown
                text: page.model.texts.savedHeading
            }
            BuildStrip {
                objectName: "savedStrip"
                visible: page.model.savedShown
                height: 515
                model: page.model
                cards: page.model.saved
                saved: true
            }
            Heading {
                text: page.model.texts.everyoneHeading
            }
            BuildStrip {
                objectName: "communityStrip"
                height: 515
                model: page.model
                list: page.model.community
            }
            ContentPager {
                objectName: "communityPager"
                anchors.horizontalCenter: parent.horizontalCenter
                list: page.model.community
            }
        }
    }
}
