#pragma once
// Repaints the whole window in one go when a change alters nearly all of it (another language).
// Qt's software renderer works out, each frame, the region its changed nodes cover, a union of one
// rectangle per changed node; when a thousand texts change at once, building that region costs
// more than painting the window. This item lays an invisible node over the window and marks it
// changed with each new `generation`: the region is then the whole window from its first
// rectangle on, and every later one falls inside it. Other renderers get no node. (A change that
// leaves much of the window as it was, another character, is cheaper painted in part: painting
// the rest costs more time than the region saves.)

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

 signals:
  void generationChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  int generation_ = 0;
  int painted_ = 0;  // the generation the node was last marked for
};

}  // namespace lumvarro
