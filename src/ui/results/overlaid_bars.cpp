#include "ui/results/overlaid_bars.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGSimpleRectNode>
#include <algorithm>
#include <vector>

namespace lumvarro::results {
namespace overlaid_bars {

// A bar as drawn: the pixels a Rectangle of its size covers (its box grown to whole pixels).
struct Fill {
  QRect rect;
  QColor color;
  bool operator==(const Fill&) const = default;
};

std::vector<Fill> fillsOf(const std::array<OverlaidBars::Bar, 3>& bars, qreal height) {
  std::vector<Fill> fills;
  if (height <= 0) return fills;
  for (const OverlaidBars::Bar& bar : bars)
    if (bar.width > 0)
      fills.push_back({QRectF(0, 0, bar.width, height).toAlignedRect(), bar.color});
  return fills;
}

// The software renderer's node: paints the fills in order with the painter as it paints a
// Rectangle's node (clipped to the region to repaint, no antialiasing, blended over what lies
// beneath), so the pixels are a Rectangle's.
class PaintedBarsNode : public QSGRenderNode {
 public:
  explicit PaintedBarsNode(QQuickWindow* window) : window_(window) {}

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
    if (!painter) return;
    // The region is in window coordinates: it is set before the node's own transform.
    if (const QRegion* clip = state->clipRegion()) painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const Fill& fill : fills_) painter->fillRect(QRectF(fill.rect), QBrush(fill.color));
  }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return bounds_; }

  // Takes the fills to paint; false when they are the ones it paints already.
  bool take(std::vector<Fill> fills) {
    if (fills == fills_) return false;
    fills_ = std::move(fills);
    QRect bounds;
    for (const Fill& fill : fills_) bounds |= fill.rect;
    bounds_ = bounds;
    return true;
  }

 private:
  QQuickWindow* window_;
  std::vector<Fill> fills_;
  QRectF bounds_;
};

bool softwareRenderer(const QQuickWindow* window) {
  return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// Other renderers: one plain rectangle node per bar under a node of the item.
QSGNode* rectangleNodes(QSGNode* node, const std::vector<Fill>& fills) {
  if (!node) node = new QSGNode;
  while (node->childCount() > static_cast<int>(fills.size())) {
    QSGNode* last = node->lastChild();
    node->removeChildNode(last);
    delete last;
  }
  while (node->childCount() < static_cast<int>(fills.size()))
    node->appendChildNode(new QSGSimpleRectNode);
  int index = 0;
  for (QSGNode* child = node->firstChild(); child; child = child->nextSibling(), ++index) {
    auto* rect = static_cast<QSGSimpleRectNode*>(child);
    const Fill& fill = fills[static_cast<std::size_t>(index)];
    if (rect->rect() != QRectF(fill.rect)) rect->setRect(QRectF(fill.rect));
    if (rect->color() != fill.color) rect->setColor(fill.color);
  }
  return node;
}

}  // namespace overlaid_bars

OverlaidBars::OverlaidBars(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void OverlaidBars::setWidthOf(std::size_t bar, qreal width) {
  if (bars_[bar].width == width) return;
  bars_[bar].width = width;
  setImplicitWidth(std::max({bars_[kBottom].width, bars_[kMiddle].width, bars_[kTop].width, 0.0}));
  barsMoved();
}

void OverlaidBars::setColorOf(std::size_t bar, const QColor& color) {
  if (bars_[bar].color == color) return;
  bars_[bar].color = color;
  barsMoved();
}

void OverlaidBars::barsMoved() {
  Q_EMIT barsChanged();
  update();
}

void OverlaidBars::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.height() != oldGeometry.height()) update();
}

QSGNode* OverlaidBars::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  std::vector<overlaid_bars::Fill> fills = overlaid_bars::fillsOf(bars_, height());
  if (fills.empty()) {
    delete node;
    return nullptr;
  }
  if (!overlaid_bars::softwareRenderer(window())) return overlaid_bars::rectangleNodes(node, fills);
  auto* painted = static_cast<overlaid_bars::PaintedBarsNode*>(node);
  if (!painted) painted = new overlaid_bars::PaintedBarsNode(window());
  if (painted->take(std::move(fills))) painted->markDirty(QSGNode::DirtyMaterial);
  return painted;
}

}  // namespace lumvarro::results
