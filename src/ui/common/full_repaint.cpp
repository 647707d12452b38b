#include "ui/common/full_repaint.h"

#include <QQuickWindow>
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
  emit generationChanged();
  update();
}

QSGNode* FullRepaint::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  if (!softwareRenderer(window())) {
    delete node;
    return nullptr;
  }
  auto* area = static_cast<AreaNode*>(node);
  if (!area) area = new AreaNode;
  area->area = boundingRect();
  if (painted_ != generation_) {
    painted_ = generation_;
    area->markDirty(QSGNode::DirtyMaterial);
  }
  return area;
}

}  // namespace lumvarro
