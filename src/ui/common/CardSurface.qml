import QtQuick
import Lumvarro

// The surface of a card: white at 80 % with corners rounded by 10, over whatever lies beneath the
// card. Over a solid colour it is drawn as its two rounded ends and an opaque middle over them,
// in the colour the white shows there (CardFill): a change inside the card repaints the middle
// alone and nothing beneath it, and a new height moves the lower end instead of drawing a new
// rounded shape. Elsewhere it is one see-through rounded rectangle.
Item {
    id: surface

    // The card: where it lies in the window tells what is beneath it.
    required property Item card
    readonly property real radius: 10
    readonly property color white: card.CardFill.white
    readonly property bool opaque: card.CardFill.opaque

    Rectangle {
        visible: !surface.opaque
        // Sized only while it is the surface: a rounded rectangle draws its corners anew at every
        // size it is given, shown or not.
        width: surface.opaque ? 0 : surface.width
        height: surface.opaque ? 0 : surface.height
        radius: surface.radius
        color: surface.white
    }
    Rectangle {
        visible: surface.opaque
        width: surface.width
        height: 2 * surface.radius
        radius: surface.radius
        color: surface.white
    }
    Rectangle {
        visible: surface.opaque
        y: surface.height - height
        width: surface.width
        height: 2 * surface.radius
        radius: surface.radius
        color: surface.white
    }
    // Painted in the parts a change repaints, not through a clip of them all.
    SolidBox {
        visible: surface.opaque
        y: surface.radius
        width: surface.width
        height: Math.max(0, surface.height - 2 * surface.radius)
        color: surface.card.CardFill.color
    }
}
