/*
 * Keeps a list of the segment children in step with the item tree, lays them out in one pass and
 * paints them as a single node. Child additions and removals arrive through itemChange; watch then
 * ties a new segment's size, visibility and order to place, and its fill to a bare repaint. place
 * and updatePaintNode leave out segments by the same test, so what is painted is what was given
 * room.
 */
#include "ui/results/stacked_bars.h"

#include <algorithm>

#include "ui/results/painted_fills.h"

namespace lumvarro::results {
namespace {

// Whether a Row would place the segment: shown, with a width and a height.
bool takesRoom(const BarSegment* segment) {
  return segment->isVisible() && segment->width() > 0 && segment->height() > 0;
}

}  // namespace

void BarSegment::setFill(const QColor& fill) {
  if (fill_ == fill) return;
  fill_ = fill;
  Q_EMIT fillChanged();
}

void BarSegment::setOrder(int order) {
  if (order_ == order) return;
  order_ = order;
  Q_EMIT orderChanged();
}

StackedBars::StackedBars(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag the scene graph does not call updatePaintNode.
  setFlag(ItemHasContents);
}

void StackedBars::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemChildAddedChange) {
    // Children of other types, such as a Repeater, fail the cast and are left out of the layout.
    if (auto* segment = qobject_cast<BarSegment*>(data.item)) watch(segment);
  } else if (change == ItemChildRemovedChange) {
    // A segment being destroyed is a BarSegment no more: it is found by its address.
    const auto gone = std::find_if(segments_.begin(), segments_.end(), [&](BarSegment* segment) {
      return static_cast<QQuickItem*>(segment) == data.item;
    });
    if (gone != segments_.end()) {
      // A removed segment may live on under another parent, so its signals must no longer move
      // this bar.
      disconnect(data.item, nullptr, this, nullptr);
      segments_.erase(gone);
      place();
    }
  }
}

void StackedBars::watch(BarSegment* segment) {
  segments_.push_back(segment);
  for (auto changed :
       {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
    connect(segment, changed, this, &StackedBars::place);
  connect(segment, &BarSegment::orderChanged, this, &StackedBars::place);
  connect(segment, &BarSegment::fillChanged, this, [this] { update(); });
  place();
}

void StackedBars::setBackdrop(const QColor& backdrop) {
  if (backdrop == backdrop_) return;
  backdrop_ = backdrop;
  Q_EMIT backdropChanged();
  update();
}

void StackedBars::place() {
  // Stable, so segments of equal order, such as the default 0, keep the order they had in the
  // list.
  std::stable_sort(
      segments_.begin(), segments_.end(),
      [](const BarSegment* a, const BarSegment* b) { return a->order() < b->order(); });
  qreal x = 0, height = 0;
  for (BarSegment* segment : segments_) {
    if (!takesRoom(segment)) continue;
    // Moving a segment emits neither of the size signals watched, so this does not call place
    // again. Widths 30, 0 and 20 put the first at 0 and the third at 30, and the bar becomes 50
    // wide.
    segment->setX(x);
    segment->setY(0);
    x += segment->width();
    height = std::max(height, segment->height());
  }
  setImplicitSize(x, height);
  update();
}

QSGNode* StackedBars::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  std::vector<Fill> fills;
  for (const BarSegment* segment : segments_)
    if (takesRoom(segment))
      addFill(fills, segment->position(), segment->width(), segment->height(), segment->fill());
  return fillsNode(node, window(), std::move(fills), backdrop_);
}

}  // namespace lumvarro::results
