import QtQuick
import QtQuick.Controls
import Lumvarro

// The body: a vertical scroll view holding the swipe recogniser and the grid of five columns.
Flickable {
    id: body

    required property AppContext app

    objectName: "body"
    contentWidth: width
    contentHeight: grid.height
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
