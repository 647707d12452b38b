#include "ui/common/full_repaint.h"

#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace lumvarro {
namespace {

// A node that draws nothing over `area`; marking it changed makes its area part of the frame's
// region to repaint.
class AreaNode : public QSGRenderNode {
 public:
  void render(const RenderState*) override {}
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return area; }

  QRectF area;
};

bool softwareRenderer(const QQuickWindow* window) {
  return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

}  // namespace

FullRepaint::FullRepaint(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void FullRepaint::setGeneration(int generation) {
  if (generation == generation_) return;
  generation_ = generation;
  Q_EMIT generationChanged();
  update();
}

QSGNode* FullRepaint::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  if (!softwareRenderer(window())) {
    delete node;
    return nullptr;
  }
  if (!node) {
    // The area is never painted: a painted node over the whole window would be painted again in
    // every frame whose region it meets (every frame), and the window flushed whole. Its removal
    // puts its area in the region all the same.
    auto* unseen = new QSGOpacityNode;
    unseen->setOpacity(0);
    node = unseen;
  }
  auto* area = static_cast<AreaNode*>(node->firstChild());
  if (area && painted_ != generation_) {
    // Removing the old node puts its area, the whole window, in the frame's region before the
    // nodes of the texts that changed are removed in turn: each of theirs then falls inside it
    // at once, where a region of many small rectangles costs a search per rectangle added.
    node->removeChildNode(area);
    delete area;
    area = nullptr;
  }
  if (!area) {
    area = new AreaNode;
    node->appendChildNode(area);
  }
  painted_ = generation_;
  if (area->area != boundingRect()) {
    area->area = boundingRect();
    area->markDirty(QSGNode::DirtyGeometry);
  }
  return node;
}

}  // namespace lumvarro
