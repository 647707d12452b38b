import QtQuick
import QtQuick.Controls
import Lumvarro

// A horizontally scrolling strip of build cards, with the list's progress or failure in its place
// until the page's answer has come.
Item {
    id: strip

    required property SharedBuildsPageModel model
    property ListPager list: null
    property var cards: list ? list.items : []
    property bool verified: false
    property bool saved: false

    width: parent ? parent.width : 0

    ListView {
        objectName: strip.objectName + "Cards"
        anchors.fill: parent
        orientation: ListView.Horizontal
        clip: true
        visible: !progress.visible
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
    ListProgress {
        id: progress
        objectName: strip.objectName + "Progress"
        anchors.fill: parent
        list: strip.list
        failedText: strip.model.texts.failedToLoad
        retryText: strip.model.texts.retry
    }
}
