#include "ui/results/painted_fills.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGSimpleRectNode>
#include <vector>

#include "ui/common/kept_transform.h"
#include "ui/results/fills_over_backdrop.h"

namespace lumvarro::results {
namespace {

// The software renderer's node: paints the fills in order with the painter as it paints a
// Rectangle's node (clipped to the region to repaint, no antialiasing, blended over what lies
// beneath, moved to the Rectangle's place as the renderer moves a child item's node), so the
// pixels are a Rectangle's.
class PaintedFillsNode : public QSGRenderNode {
 public:
  explicit PaintedFillsNode(QQuickWindow* window) : window_(window) {}

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
    if (!painter) return;
    // Placed where the renderer places a Rectangle.
    const QTransform node = transformAsKept(*this);
    painter->setOpacity(inheritedOpacity());
    if (painter->testRenderHint(QPainter::Antialiasing))
      painter->setRenderHint(QPainter::Antialiasing, false);
    // The region is in window coordinates: it is set before the node's own transform.
    const QRegion* clip = state->clipRegion();
    if (node.type() <= QTransform::TxTranslate && painter->device()->devicePixelRatio() == 1) {
      paintInPixels(*painter, node, clip);
      return;
    }
    if (clip) painter->setClipRegion(*clip, Qt::ReplaceClip);
    for (const Fill& fill : fills_) {
      painter->setTransform(placeOf(fill) * node);
      painter->fillRect(QRectF(fill.rect), QBrush(fill.color));
    }
  }
  // The renderer hides what lies beneath an opaque node's box: a node of one opaque fill covers
  // its box, as a Rectangle's node does.
  RenderingFlags flags() const override {
    const bool opaque = fills_.size() == 1 && fills_.front().color.alpha() == 255;
    return opaque ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
  }
  QRectF rect() const override { return bounds_; }

  // A child item's place is kept in single precision, then composed with its parent's.
  static QTransform placeOf(const Fill& fill) {
    return QTransform::fromTranslate(float(fill.origin.x()), float(fill.origin.y()));
  }

  // Where the node only moves, each fill is the whole pixels the painter fills for it (its box
  // moved, each edge rounded to the nearest pixel), cut to each rectangle of the region to
  // repaint: the same pixels as through a clip, where a clip of many rectangles costs the painter
  // a pass over every line of its height for each fill. Over a known backdrop the fills are
  // painted as the opaque boxes of the colours blending them would leave.
  void paintInPixels(QPainter& painter, const QTransform& node, const QRegion* clip) {
    painter.setClipping(false);
    painter.setTransform(QTransform());
    boxes_.clear();
    for (const Fill& fill : fills_) {
      const QRectF moved = (placeOf(fill) * node).mapRect(QRectF(fill.rect));
      boxes_.push_back({QRect(QPoint(qRound(moved.left()), qRound(moved.top())),
                              QPoint(qRound(moved.right()) - 1, qRound(moved.bottom()) - 1)),
                        fill.color});
    }
    const std::vector<PixelBox>& shown = paintsOverBackdrop(painter) ? opaque_ : boxes_;
    for (const PixelBox& box : shown) {
      if (!clip) {
        painter.fillRect(box.pixels, box.color);
        continue;
      }
      for (const QRect& part : *clip) {
        const QRect cut = box.pixels & part;
        if (!cut.isEmpty()) painter.fillRect(cut, box.color);
      }
    }
  }

  // Whether the fills lie on an opaque backdrop that the painter paints them onto unaltered (no
  // opacity, plain blending, a window image whose blending can be worked out ahead); `opaque_`
  // then holds the boxes to paint.
  bool paintsOverBackdrop(const QPainter& painter) {
    if (!backdrop_.isValid() || backdrop_.alpha() != 255 || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
      return false;
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return false;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    return blendsAhead(format) && opaqueOverBackdrop(boxes_, backdrop_, format, opaque_);
  }

  // Takes the fills to paint and the backdrop they lie on; false when they are the ones it paints
  // already.
  bool take(std::vector<Fill> fills, const QColor& backdrop) {
    if (fills == fills_ && backdrop == backdrop_) return false;
    fills_ = std::move(fills);
    backdrop_ = backdrop;
    QRectF bounds;
    for (const Fill& fill : fills_) bounds |= QRectF(fill.rect).translated(fill.origin);
    bounds_ = bounds.toAlignedRect();
    return true;
  }

 private:
  QQuickWindow* window_;
  std::vector<Fill> fills_;
  QColor backdrop_;
  QRectF bounds_;
  std::vector<PixelBox> boxes_;
  std::vector<PixelBox> opaque_;
};

bool softwareRenderer(const QQuickWindow* window) {
  return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// Other renderers: one plain rectangle node per fill under a node of the item.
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
    const QRectF placed = QRectF(fill.rect).translated(fill.origin);
    if (rect->rect() != placed) rect->setRect(placed);
    if (rect->color() != fill.color) rect->setColor(fill.color);
  }
  return node;
}

}  // namespace

void addFill(std::vector<Fill>& fills, QPointF origin, qreal width, qreal height,
             const QColor& color) {
  if (width > 0 && height > 0)
    fills.push_back({origin, QRectF(0, 0, width, height).toAlignedRect(), color});
}

QSGNode* fillsNode(QSGNode* node, QQuickWindow* window, std::vector<Fill> fills,
                   const QColor& backdrop) {
  if (fills.empty()) {
    delete node;
    return nullptr;
  }
  if (!softwareRenderer(window)) return rectangleNodes(node, fills);
  auto* painted = static_cast<PaintedFillsNode*>(node);
  if (!painted) painted = new PaintedFillsNode(window);
  if (painted->take(std::move(fills), backdrop)) painted->markDirty(QSGNode::DirtyMaterial);
  return painted;
}

}  // namespace lumvarro::results
