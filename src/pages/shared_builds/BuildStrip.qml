import QtQuick
import QtQuick.Controls
import Lumvarro

// A horizontally scrolling strip of build cards under its own scroll bar, with the list's progress
// or failure in its place until the page's answer has come. A sideways wheel (or one turned with
// Shift) moves it along; a plain one scrolls the page.
Item {
    id: strip

    required property SharedBuildsPageModel model
    property ListPager list: null
    property var cards: list ? list.items : []
    property bool verified: false
    property bool saved: false

    width: parent ? parent.width : 0

    ListView {
        id: cardList
        objectName: strip.objectName + "Cards"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: scrollBar.top
        orientation: ListView.Horizontal
        clip: true
        visible: !progress.visible
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: scrollBar
        model: strip.cards
        delegate: BuildCard {
            required property var modelData
            height: ListView.view.height
            build: modelData
            model: strip.model
            verified: strip.verified
            saved: strip.saved
        }
    }
    ScrollBar {
        id: scrollBar
        objectName: strip.objectName + "ScrollBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        orientation: Qt.Horizontal
        policy: ScrollBar.AlwaysOn
        visible: cardList.visible
    }
    SidewaysWheel {
        target: cardList
    }
    ListProgress {
        id: progress
        objectName: strip.objectName + "Progress"
        anchors.fill: parent
        list: strip.list
        failedText: strip.model.texts.failedToLoad
        retryText: strip.model.texts.retry
    }
}
