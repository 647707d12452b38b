import QtQuick
import QtQuick.Controls
import Lumvarro

// A pager of a content list: previous, "page/count", next.
Row {
    id: pager

    required property ListPager list
    property real boxWidth: 320

    height: 40

    Button {
        objectName: pager.objectName + "Previous"
        width: pager.boxWidth / 3
        height: 40
        flat: true
        enabled: pager.list.canGoBack
        icon.source: "qrc:/assets/images/icons/navigate_before.svg"
        icon.color: enabled ? "black" : "#bdbdbd"
        icon.width: 24
        icon.height: 24
        onClicked: pager.list.previous()
    }
    Label {
        objectName: pager.objectName + "Text"
        width: pager.boxWidth / 3
        height: 40
        text: pager.list.pageText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Button {
        objectName: pager.objectName + "Next"
        width: pager.boxWidth / 3
        height: 40
        flat: true
        enabled: pager.list.canGoForward
        icon.source: "qrc:/assets/images/icons/navigate_next.svg"
        icon.color: enabled ? "black" : "#bdbdbd"
        icon.width: 24
        icon.height: 24
        onClicked: pager.list.next()
    }
}
