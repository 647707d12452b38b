#pragma once
// A box of one colour with the pixels of a Rectangle of its size, drawn as a painted-fills node.
// Where a change repaints many small parts of a tall box (a card's middle under the changed texts
// of a panel), Qt's software renderer paints a Rectangle through a clip of all those parts, which
// costs the painter a pass over every line of the box's height; the painted-fills node fills the
// parts themselves. An opaque box hides what lies beneath it from the renderer, as a Rectangle
// does. Other renderers get a plain rectangle node.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>

namespace lumvarro {

class SolidBox : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
 public:
  explicit SolidBox(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);

 Q_SIGNALS:
  void colorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QColor color_ = Qt::white;
};

}  // namespace lumvarro
