import QtQuick
import QtQuick.Controls
import Lumvarro

// What a content list shows while its page is on the way ("Failed to load" and a retry button
// when the request failed).
Item {
    id: box

    property ListPager list: null
    readonly property bool loading: list !== null && list.loading
    readonly property bool failed: list !== null && list.failed
    property string failedText
    property string retryText

    visible: loading || failed

    BusyIndicator {
        anchors.centerIn: parent
        running: box.loading
        visible: box.loading
    }
    Column {
        anchors.centerIn: parent
        spacing: 8
        visible: box.failed

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.failedText
            textFormat: Text.PlainText
        }
        Button {
            objectName: box.objectName + "Retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.retryText
            onClicked: box.list.retry()
        }
    }
}
