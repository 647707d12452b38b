import QtQuick
import QtQuick.Controls
import Lumvarro

// The recommended-videos page: a pager and a grid of video cards of about 320 wide.
Page {
    id: page

    required property AppContext app
    readonly property VideoPageModel model: app.contentPages.videoPage(page)
    readonly property int columns: Math.max(1, Math.floor((width + 1) / 321))
    readonly property real cardWidth: (width - (columns - 1)) / columns

    header: PageHeader {
        width: page.width
        title: page.model.texts.title
        color: page.app.theme.barColor
        textColor: page.app.theme.barTextColor
        onBackRequested: page.StackView.view.pop()
    }

    ContentPager {
        id: pager
        objectName: "videoPager"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        boxWidth: 200
        list: page.model.pager
    }
    Flickable {
        objectName: "videoGrid"
        anchors.top: pager.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: grid.height
        clip: true
        visible: !progress.visible

        Flow {
            id: grid
            width: parent.width
            spacing: 1

            Repeater {
                model: page.model.pager.items
                VideoCard {
                    required property var modelData
                    width: page.cardWidth
                    video: modelData
                    model: page.model
                    buttonColor: page.app.theme.primaryFill
                }
            }
        }
    }
    ListProgress {
        id: progress
        objectName: "videoProgress"
        anchors.top: pager.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        list: page.model.pager
        failedText: page.model.texts.failedToLoad
        retryText: page.model.texts.retry
    }
}
