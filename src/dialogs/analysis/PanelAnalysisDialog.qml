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
    // As tall as its legend and cards, up to the window's height; then the cards scroll.
    height: Math.min(parent ? parent.height - 32 : implicitHeight, implicitHeight)
    title: analysis.title

    contentItem: Flickable {
        id: cardsView

        objectName: "analysisCards"
        implicitHeight: cards.implicitHeight
        contentHeight: cards.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: cards

            // The dialog's own width: the cards' heights follow from it, and the dialog's from
            // theirs.
            width: dialog.availableWidth
            spacing: 12

            // What the black and the coloured figures of the rows are.
            Column {
                objectName: "analysisLegend"
                width: parent.width
                visible: dialog.analysis.legend.length > 0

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

            Repeater {
                model: dialog.analysis.cards

                delegate: ScaleDownBox {
                    required property var modelData
                    required property int index

                    width: cards.width
                    centred: true

                    AnalysisCard {
                        objectName: "analysisCard" + index
                        card: modelData
                        onTapped: dialog.analysis.chooseCard()
                    }
                }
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
