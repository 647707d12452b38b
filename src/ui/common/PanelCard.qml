import QtQuick
import QtQuick.Controls
import Lumvarro

// A panel of the stat, options and damage columns: a white box at 80% opacity with rounded corners,
// an outer margin and an inner spacing of 10, holding the selectable title, a gap of 10 and the
// content. Children go below the title. Its one TextSelection makes every SelectableText of the
// panel selectable.
Control {
    id: card

    property string title
    property real titleLineHeight: 1.0
    default property alias content: body.data

    padding: 10

    contentItem: Control {
        padding: 10

        background: CardSurface {}
        contentItem: Column {
            SelectableText {
                width: parent.width
                wrapMode: TextEdit.Wrap
                text: card.title
                font.pixelSize: 20
                lineHeight: card.titleLineHeight
            }
            Item {
                width: 1
                height: 10
            }
            Column {
                id: body

                width: parent.width
            }
        }
    }

    TextSelection {
        area: card
    }
}
