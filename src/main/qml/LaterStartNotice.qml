import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// What a later start tells the player while it waits for the running app to take it over, and,
// when the running app does not answer, before it ends.
ApplicationWindow {
    id: notice

    required property string message
    required property bool waiting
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

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            BusyIndicator {
                objectName: "noticeWaiting"
                visible: notice.waiting
                running: notice.waiting
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            Label {
                objectName: "noticeMessage"
                Layout.fillWidth: true
                text: notice.message
                wrapMode: Text.Wrap
                font.pixelSize: 15
            }
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: notice.closeText
            highlighted: true
            onClicked: notice.close()
        }
    }
}
