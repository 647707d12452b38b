import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// What a later start that the running app did not answer tells the player before it ends.
ApplicationWindow {
    id: notice

    required property string message
    required property string closeText

    width: 440
    height: column.implicitHeight + 48
    title: "Lumvarro"
    Material.theme: Material.Light

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "noticeMessage"
            Layout.fillWidth: true
            text: notice.message
            wrapMode: Text.Wrap
            font.pixelSize: 15
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: notice.closeText
            highlighted: true
            onClicked: notice.close()
        }
    }
}
