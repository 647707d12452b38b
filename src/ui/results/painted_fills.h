#pragma once
// Boxes of one colour each, drawn as one node of the scene with the pixels Rectangles of those
// boxes would draw. Qt's software renderer spends most of a frame's bookkeeping per changed node
// (each adds its rectangle to the frame's region, a union that grows with the region), so bars
// that change together are cheaper as one node. The node fills the parts of its boxes a frame
// repaints itself rather than through a clip of them, and a node of one opaque box hides what lies
// beneath it from the renderer, as a Rectangle's does. Other renderers get one plain rectangle node
// per box.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <vector>

class QQuickWindow;
class QSGNode;

namespace lumvarro::results {

// A box as drawn: `rect` is the pixels a Rectangle of its size covers (its box grown to whole
// pixels) at `origin`, where the Rectangle would stand in the painting item.
struct Fill {
  QPointF origin;
  QRect rect;
  QColor color;
  bool operator==(const Fill&) const = default;
};

// A Rectangle of `width` x `height` at `origin`, or nothing when it would cover no pixel.
void addFill(std::vector<Fill>& fills, QPointF origin, qreal width, qreal height,
             const QColor& color);

// The node that draws `fills` in order, made from the item's previous node `node` (nullptr for
// none); nullptr when there is nothing to draw (the previous node is then deleted). `backdrop`,
// when opaque, is the colour the fills lie on (a card's middle): the software renderer's node
// then paints opaque boxes of the colours blending would leave there (see fills_over_backdrop.h).
QSGNode* fillsNode(QSGNode* node, QQuickWindow* window, std::vector<Fill> fills,
                   const QColor& backdrop = QColor());

}  // namespace lumvarro::results
