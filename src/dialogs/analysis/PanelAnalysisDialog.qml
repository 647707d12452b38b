import QtQuick
import QtQuick.Controls
import Lumvarro

// The panel analysis: its title over a legend of the rows' two colours and the character's cards;
// a tap on a card closes it with a redraw, a tap outside closes it without one.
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

        // What the black and the coloured figures of the rows are.
        header: Column {
            objectName: "analysisLegend"
            width: ListView.view.width
            bottomPadding: dialog.analysis.legend.length > 0 ? 8 : 0

            Repeater {
                model: dialog.analysis.legend

                delegate: PlainText {
                    required property var modelData

                    width: parent.width
                    wrapMode: Text.Wrap
                    text: modelData.text
                    color: modelData.color
                    font.pixelSize: 13
                }
            }
        }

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
