import QtQuick
import QtQuick.Controls
import Lumvarro

// The body: a vertical scroll view holding the swipe recogniser and the grid of five columns.
Flickable {
    id: body

    required property AppContext app
    // The height of the message lying over the body's bottom; 0 while none shows.
    property real messageHeight: 0

    objectName: "body"
    contentWidth: width
    contentHeight: grid.height
    // Room below the columns (`bottomMargin`) while a message shows, so that the last row can be
    // scrolled above it. When the message goes, the part of the room in view stays until the body
    // is scrolled up out of it: nothing moves under the pointer. Set as the view moves rather than
    // bound, since a new room can move the view by the part of a pixel Qt rounds it to.
    function keepRoomForMessage() {
        const inView = Math.ceil(Math.max(0, contentY + height - contentHeight))
        const room = Math.max(messageHeight, Math.min(bottomMargin, inView))
        if (room !== bottomMargin)
            bottomMargin = room
    }
    onMessageHeightChanged: keepRoomForMessage()
    onContentYChanged: keepRoomForMessage()
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Component.onCompleted: app.controls.setScrollView(body)

    Binding {
        target: body.app.frame
        property: "bodyWidth"
        value: body.width
    }
    Binding {
        target: body.app.frame
        property: "bodyHeight"
        value: body.height
    }
    Binding {
        target: body.app.frame
        property: "actionRowHeight"
        value: actionColumn.naturalHeight
    }

    Flow {
        id: grid
        objectName: "grid"
        width: body.width

        FrameColumn {
            layout: body.app.frame.columns[0]
            CharacterColumn {
                app: body.app
            }
        }
        FrameColumn {
            layout: body.app.frame.columns[1]
            GearColumn {
                app: body.app
            }
        }
        FrameColumn {
            layout: body.app.frame.columns[2]
            PanelColumn {
                app: body.app
            }
        }
        FrameColumn {
            layout: body.app.frame.columns[3]
            DamageColumn {
                app: body.app
            }
        }
        FrameColumn {
            id: actionColumn
            layout: body.app.frame.columns[4]
            ActionColumn {
                app: body.app
            }
        }
    }

    // Watches every drag over the body for the unreleased-content sequence, without taking it.
    // It lies above the columns, which scroll on their own and would keep a drag to themselves.
    Item {
        width: grid.width
        height: grid.height
        z: 1

        PointHandler {
            target: null
            onActiveChanged: active ? body.app.swipe.dragStart(point.scenePosition)
                                    : body.app.swipe.dragEnd()
            onPointChanged: body.app.swipe.dragMove(point.scenePosition)
        }
    }
}
