#pragma once
// Repaints the whole window in one go when a change alters nearly all of it (another language).
// Qt's software renderer works out, each frame, the region its changed nodes cover, a union of one
// rectangle per changed node; when a thousand texts change at once, building that region costs
// more than painting the window. This item lays an invisible node over the window and replaces it
// with each new `generation`: removing the old node puts the whole window in the region before
// the changed texts' old nodes are removed, and every later rectangle falls inside it; the new
// node stays unpainted (under an opacity of 0) until the next generation removes it in turn: a
// painted one would be met by every frame's region, painted again and flush the whole window.
// Other renderers get no node. (A change that leaves much of the window as it was, another
// character, is cheaper painted in part: painting the rest costs more time than the region
// saves.)
// With `detachesScene`, the sync of a new generation updates the window's scene out of the
// renderer's sight: the software renderer walks the whole subtree of a transform node whose matrix
// is set, at once, so an item that moves inside a moving card is walked once for each of its
// moving ancestors (a switch into or out of English walked about 5,000 nodes of a scene of about
// 2,050). The scene below the window's root node is taken off before the sync and put back after
// it: the renderer forgets it and walks each node once, as a scene it has never seen. That costs
// more than the walks it spares where few items move (between Chinese and Japanese).

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

class QSGNode;

namespace lumvarro {

class FullRepaint : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int generation READ generation WRITE setGeneration NOTIFY generationChanged)
  Q_PROPERTY(
      bool detachesScene READ detachesScene WRITE setDetachesScene NOTIFY detachesSceneChanged)
 public:
  explicit FullRepaint(QQuickItem* parent = nullptr);

  int generation() const { return generation_; }
  // A new generation repaints the whole window in the next frame.
  void setGeneration(int generation);

  bool detachesScene() const { return detachesScene_; }
  void setDetachesScene(bool detaches);

 Q_SIGNALS:
  void generationChanged();
  void detachesSceneChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void watch(QQuickWindow* window);
  // Before the sync of a new generation: the old area leaves the scene, then the scene leaves
  // the window's root node.
  void detachScene();
  // After that sync: the scene is given back to the root node where it was.
  void reattachScene();

  int generation_ = 0;
  int painted_ = 0;  // the generation the node was last made for
  bool detachesScene_ = false;
  bool detachDue_ = false;
  QSGNode* node_ = nullptr;  // the node last given to the scene graph, while it holds it
  QSGNode* detached_ = nullptr;
  QSGNode* detachedFrom_ = nullptr;
  QSGNode* detachedAfter_ = nullptr;  // the sibling it followed, if any
  QList<QMetaObject::Connection> watches_;
};

}  // namespace lumvarro
