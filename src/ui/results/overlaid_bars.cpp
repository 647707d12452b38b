/*
 * A changed bar, backdrop or item height only schedules an update; updatePaintNode then rebuilds
 * the whole fill list and hands it to fillsNode with the previous node.
 */
#include "ui/results/overlaid_bars.h"

#include <algorithm>
#include <vector>

#include "ui/results/painted_fills.h"

namespace lumvarro::results {

OverlaidBars::OverlaidBars(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag the scene graph never calls updatePaintNode.
  setFlag(ItemHasContents);
}

void OverlaidBars::setWidthOf(std::size_t bar, qreal width) {
  if (bars_[bar].width == width) return;
  bars_[bar].width = width;
  // The 0.0 keeps the implicit width from going negative: widths -5, -2 and -1 give 0.
  setImplicitWidth(std::max({bars_[kBottom].width, bars_[kMiddle].width, bars_[kTop].width, 0.0}));
  barsMoved();
}

void OverlaidBars::setColorOf(std::size_t bar, const QColor& color) {
  if (bars_[bar].color == color) return;
  bars_[bar].color = color;
  barsMoved();
}

void OverlaidBars::setBackdrop(const QColor& backdrop) {
  if (backdrop == backdrop_) return;
  backdrop_ = backdrop;
  Q_EMIT backdropChanged();
  update();
}

void OverlaidBars::barsMoved() {
  Q_EMIT barsChanged();
  update();
}

void OverlaidBars::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // The fills use the bars' own widths, so a new item width alone needs no repaint.
  if (newGeometry.height() != oldGeometry.height()) update();
}

QSGNode* OverlaidBars::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  std::vector<Fill> fills;
  // Array order is paint order; addFill skips bars without area.
  for (const Bar& bar : bars_) addFill(fills, {}, bar.width, height(), bar.color);
  return fillsNode(node, window(), std::move(fills), backdrop_);
}

}  // namespace lumvarro::results
