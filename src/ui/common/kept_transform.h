#pragma once
// Where Qt's software renderer places the nodes it paints itself, for a render node of ours that
// paints the same pixels.

#include <QTransform>

class QSGRenderNode;

namespace lumvarro {

// The node's transform as the software renderer keeps it for the nodes it paints itself: each
// transform node's matrix in double precision, composed from the renderer's root down. The render
// node's matrix() holds the same rounded to single precision, which moves a box by a pixel now and
// then far from the origin. Outside a chain the renderer walks (a root that is not this
// renderer's), matrix(). Items placed by their position alone compose to a sum of moves, added up
// as the composition adds them.
QTransform transformAsKept(const QSGRenderNode& node);

}  // namespace lumvarro
