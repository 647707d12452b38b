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

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace lumvarro {

class FullRepaint : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int generation READ generation WRITE setGeneration NOTIFY generationChanged)
 public:
  explicit FullRepaint(QQuickItem* parent = nullptr);

  int generation() const { return generation_; }
  // A new generation repaints the whole window in the next frame.
  void setGeneration(int generation);

 Q_SIGNALS:
  void generationChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  int generation_ = 0;
  int painted_ = 0;  // the generation the node was last made for
};

}  // namespace lumvarro
