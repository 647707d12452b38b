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

bool holds(const QSGNode* parent, const QSGNode* child) {
  for (const QSGNode* node = parent->firstChild(); node; node = node->nextSibling())
    if (node == child) return true;
  return false;
}

}  // namespace

FullRepaint::FullRepaint(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void FullRepaint::setGeneration(int generation) {
  if (generation == generation_) return;
  generation_ = generation;
  detachDue_ = detachesScene_ && node_;
  Q_EMIT generationChanged();
  update();
}

void FullRepaint::setDetachesScene(bool detaches) {
  if (detaches == detachesScene_) return;
  detachesScene_ = detaches;
  watch(window());
  Q_EMIT detachesSceneChanged();
}

void FullRepaint::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    // The scene graph of the window left behind deletes the node.
    node_ = nullptr;
    detachDue_ = false;
    watch(value.window);
  }
  QQuickItem::itemChange(change, value);
}

void FullRepaint::watch(QQuickWindow* window) {
  for (const auto& connection : std::as_const(watches_)) disconnect(connection);
  watches_.clear();
  if (!window || !detachesScene_) return;
  // On the thread that syncs, while the item's thread waits.
  watches_ << connect(window, &QQuickWindow::beforeSynchronizing, this, &FullRepaint::detachScene,
                      Qt::DirectConnection)
           << connect(window, &QQuickWindow::afterSynchronizing, this, &FullRepaint::reattachScene,
                      Qt::DirectConnection)
           << connect(
                  window, &QQuickWindow::sceneGraphInvalidated, this, [this] { node_ = nullptr; },
                  Qt::DirectConnection);
}

void FullRepaint::detachScene() {
  if (!std::exchange(detachDue_, false) || !node_) return;
  // The old area leaves first, as in a sync without the detaching: the whole window is then in
  // the region before any other node leaves it.
  if (QSGNode* area = node_->firstChild()) {
    node_->removeChildNode(area);
    delete area;
  }
  QSGNode* scene = node_;
  while (scene->parent() && scene->parent()->type() != QSGNode::RootNodeType)
    scene = scene->parent();
  if (!scene->parent()) return;
  detachedFrom_ = scene->parent();
  detachedAfter_ = scene->previousSibling();
  detachedFrom_->removeChildNode(scene);
  detached_ = scene;
}

void FullRepaint::reattachScene() {
  if (!detached_) return;
  QSGNode* scene = std::exchange(detached_, nullptr);
  QSGNode* root = std::exchange(detachedFrom_, nullptr);
  QSGNode* after = std::exchange(detachedAfter_, nullptr);
  if (after && holds(root, after))
    root->insertChildNodeAfter(scene, after);
  else
    root->prependChildNode(scene);
}

QSGNode* FullRepaint::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  if (!softwareRenderer(window())) {
    delete node;
    node_ = nullptr;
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
  node_ = node;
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
