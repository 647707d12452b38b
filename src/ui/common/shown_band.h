#pragma once
// The part of the window an item can show: every clipping item above it cuts the window down to
// the rows it lets through.

#include <QtGlobal>

class QQuickItem;

namespace lumvarro {

// The rows of the scene from `top` to `bottom`.
struct ShownBand {
  qreal top = 0;
  qreal bottom = 0;
};

// The rows of the scene every clipping item above `item` (not `item` itself) lets through, within
// its window's height. `item` must be in a window.
ShownBand shownBandAbove(const QQuickItem& item);
// The rows `clip` lets through of those every clipping item above it lets through: the band of
// each item below it whose nearest clipping ancestor it is.
ShownBand shownBandWithin(const QQuickItem& clip);

}  // namespace lumvarro
