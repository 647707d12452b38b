#include "ui/common/rounded_box.h"

#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <algorithm>
#include <vector>

#include "ui/common/kept_transform.h"
#include "ui/common/rounded_painting.h"

namespace lumvarro {
namespace {

// A box as painted: its look at `origin`, where a Rectangle of it would stand in the item.
struct PlacedLook {
  QPointF origin;
  RoundedLook look;
  bool operator==(const PlacedLook&) const = default;
};

// The software renderer's node: paints the boxes in order with the painter's calls a Rectangle's
// node makes (through the clip of the region to repaint, placed where the renderer places a
// Rectangle), each from the shared picture of its corners.
class RoundedBoxNode : public QSGRenderNode {
 public:
  explicit RoundedBoxNode(QQuickWindow* window) : window_(window) {}

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
    if (!painter) return;
    const qreal ratio = painter->device()->devicePixelRatio();
    if (cornersRatio_ != ratio) {
      corners_.clear();
      for (const PlacedLook& placed : looks_) corners_.push_back(cornerPicture(placed.look, ratio));
      cornersRatio_ = ratio;
    }
    painter->setOpacity(inheritedOpacity());
    // The region is in window coordinates: it is set before the node's own transform.
    if (const QRegion* clip = state->clipRegion())
      painter->setClipRegion(*clip, Qt::ReplaceClip);
    else
      painter->setClipping(false);
    const QTransform node = transformAsKept(*this);
    for (std::size_t i = 0; i < looks_.size(); ++i) {
      const QPointF origin = looks_[i].origin;
      // A child item's place is kept in single precision, then composed with its parent's.
      painter->setTransform(
          origin.isNull() ? node
                          : QTransform::fromTranslate(float(origin.x()), float(origin.y())) * node);
      paintRounded(*painter, looks_[i].look, corners_[i]);
    }
  }
  // Its corners let what lies beneath show through, as a rounded Rectangle's do.
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return bounds_; }

  // Takes the boxes to paint; false when they are the ones it paints already.
  bool take(std::vector<PlacedLook> looks) {
    if (looks == looks_) return false;
    looks_ = std::move(looks);
    corners_.clear();
    cornersRatio_ = 0;
    QRectF bounds;
    for (const PlacedLook& placed : looks_)
      bounds |= QRectF(placed.look.rect).translated(placed.origin);
    bounds_ = bounds.toAlignedRect();
    return true;
  }

 private:
  QQuickWindow* window_;
  std::vector<PlacedLook> looks_;
  std::vector<QPixmap> corners_;
  qreal cornersRatio_ = 0;
  QRectF bounds_;
};

bool softwareRenderer(const QQuickWindow* window) {
  return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// Other renderers: the boxes drawn antialiased into a texture of their bounds.
QSGNode* textureNode(QSGNode* node, QQuickWindow* window, const std::vector<PlacedLook>& looks,
                     qreal radius) {
  auto* image = static_cast<QSGImageNode*>(node);
  if (!image) {
    image = window->createImageNode();
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
  }
  QRectF bounds;
  for (const PlacedLook& placed : looks)
    bounds |= QRectF(placed.look.rect).translated(placed.origin);
  const QRect box = bounds.toAlignedRect();
  const qreal ratio = window->effectiveDevicePixelRatio();
  QImage picture(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const PlacedLook& placed : looks) {
      const RoundedLook& look = placed.look;
      const QRectF outer =
          QRectF(QPointF(0, 0), QSizeF(look.rect.size())).translated(placed.origin - box.topLeft());
      const qreal border = look.border;
      if (look.border > 0) {
        painter.setBrush(look.borderColor);
        painter.drawRoundedRect(outer, radius, radius);
      }
      painter.setBrush(look.color);
      const qreal inner = std::max<qreal>(0, radius - border);
      painter.drawRoundedRect(outer.marginsRemoved(QMarginsF(border, border, border, border)),
                              inner, inner);
    }
  }
  image->setTexture(window->createTextureFromImage(picture));
  image->setRect(QRectF(box));
  return image;
}

}  // namespace

RoundedBox::RoundedBox(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

template <typename T>
void RoundedBox::assign(T& member, const T& value, void (RoundedBox::*changed)()) {
  if (member == value) return;
  member = value;
  Q_EMIT(this->*changed)();
  update();
}

void RoundedBox::setColor(const QColor& color) {
  assign(color_, color, &RoundedBox::colorChanged);
}
void RoundedBox::setRadius(qreal radius) {
  assign(radius_, radius, &RoundedBox::radiusChanged);
}
void RoundedBox::setBorderWidth(qreal width) {
  assign(borderWidth_, width, &RoundedBox::borderWidthChanged);
}
void RoundedBox::setBorderColor(const QColor& color) {
  assign(borderColor_, color, &RoundedBox::borderColorChanged);
}
void RoundedBox::setShadowColor(const QColor& color) {
  assign(shadowColor_, color, &RoundedBox::shadowChanged);
}
void RoundedBox::setShadowOffset(qreal offset) {
  assign(shadowOffset_, offset, &RoundedBox::shadowChanged);
}
void RoundedBox::setLeadColor(const QColor& color) {
  assign(leadColor_, color, &RoundedBox::leadChanged);
}
void RoundedBox::setLeadWidth(qreal width) {
  assign(leadWidth_, width, &RoundedBox::leadChanged);
}

void RoundedBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  std::vector<PlacedLook> looks;
  const auto add = [&](QPointF origin, qreal width, const QColor& color, qreal borderWidth,
                       const QColor& borderColor) {
    if (width <= 0 || height() <= 0) return;
    const RoundedLook look = roundedLook(width, height(), radius_, color, borderWidth, borderColor);
    if (paintsSomething(look)) looks.push_back({origin, look});
  };
  add({0, shadowOffset_}, width(), shadowColor_, 0, QColor());
  add({}, width(), color_, borderWidth_, borderColor_);
  add({}, leadWidth_, leadColor_, 0, QColor());
  if (looks.empty()) {
    delete node;
    return nullptr;
  }
  if (!softwareRenderer(window())) return textureNode(node, window(), looks, radius_);
  auto* painted = static_cast<RoundedBoxNode*>(node);
  if (!painted) painted = new RoundedBoxNode(window());
  if (painted->take(std::move(looks))) painted->markDirty(QSGNode::DirtyMaterial);
  return painted;
}

}  // namespace lumvarro
