import QtQuick
import QtQuick.Controls
import Lumvarro

// The panel analysis: its title over the character's cards; a tap on a card closes it with a
// redraw, a tap outside closes it without one.
Dialog {
    id: dialog

    required property PanelAnalysisModel analysis

    objectName: "panelAnalysisDialog"
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    background: Rectangle {
        color: "white"
        radius: 10
    }
    width: Math.min(parent ? parent.width - 32 : 620, 620)
    height: Math.min(parent ? parent.height - 32 : 760, 760)
    title: analysis.title

    contentItem: ListView {
        objectName: "analysisCards"
        clip: true
        spacing: 12
        model: dialog.analysis.cards
        ScrollBar.vertical: ScrollBar {}

        delegate: ScaleDownBox {
            required property var modelData
            required property int index

            width: ListView.view.width
            centred: true

            AnalysisCard {
                objectName: "analysisCard" + index
                card: modelData
                onTapped: dialog.analysis.chooseCard()
            }
        }
    }

    onClosed: analysis.dismissed()

    Connections {
        target: dialog.analysis
        function onOpenRequested() { dialog.open() }
        function onCloseRequested() { dialog.close() }
    }
}
