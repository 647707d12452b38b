/*
 * Paints one fill of the item's full size in its colour, rebuilt in updatePaintNode whenever a
 * setter or a resize has asked for an update.
 */
#include "ui/common/solid_box.h"

#include <vector>

#include "ui/results/painted_fills.h"

namespace lumvarro {

SolidBox::SolidBox(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void SolidBox::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  Q_EMIT colorChanged();
  update();
}

void SolidBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // The fill starts at the item's own origin, so a mere move needs no new one.
  if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* SolidBox::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  std::vector<results::Fill> fills;
  results::addFill(fills, {}, width(), height(), color_);
  return results::fillsNode(node, window(), std::move(fills));
}

}  // namespace lumvarro
