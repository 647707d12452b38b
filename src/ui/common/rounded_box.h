#pragma once
// A box of one colour with rounded corners and an optional border, with the pixels of a Rectangle
// of the same size, radius and colours. Qt's software renderer draws a Rectangle's corners anew
// whenever the Rectangle takes another size (an action button's or a chip's width follows its
// label, so every switch of language resizes dozens); this box paints its corners from a picture
// shared by every box of the same radius and colours (rounded_painting.h). The border is whole
// pixels wide. A raised control's shadow (the same box a little lower, under it) and a slider's
// filled part (a box of the same height over its start) are painted by the same node: the
// software renderer's cost of a frame grows with its nodes. Other renderers get a texture of the
// box.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>

namespace lumvarro {

class RoundedBox : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
  Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
  // The same box `shadowOffset` lower in `shadowColor`, painted under it (none while transparent).
  Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowChanged)
  Q_PROPERTY(qreal shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowChanged)
  // A box of the same height and radius `leadWidth` wide at its start in `leadColor`, painted
  // over it (none while 0 wide).
  Q_PROPERTY(QColor leadColor READ leadColor WRITE setLeadColor NOTIFY leadChanged)
  Q_PROPERTY(qreal leadWidth READ leadWidth WRITE setLeadWidth NOTIFY leadChanged)
 public:
  explicit RoundedBox(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);
  qreal borderWidth() const { return borderWidth_; }
  void setBorderWidth(qreal width);
  QColor borderColor() const { return borderColor_; }
  void setBorderColor(const QColor& color);
  QColor shadowColor() const { return shadowColor_; }
  void setShadowColor(const QColor& color);
  qreal shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(qreal offset);
  QColor leadColor() const { return leadColor_; }
  void setLeadColor(const QColor& color);
  qreal leadWidth() const { return leadWidth_; }
  void setLeadWidth(qreal width);

 Q_SIGNALS:
  void colorChanged();
  void radiusChanged();
  void borderWidthChanged();
  void borderColorChanged();
  void shadowChanged();
  void leadChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  // Gives `member` `value`, and where it moved tells `changed` and repaints.
  template <typename T>
  void assign(T& member, const T& value, void (RoundedBox::*changed)());

  QColor color_ = Qt::white;
  qreal radius_ = 0;
  qreal borderWidth_ = 0;
  QColor borderColor_ = Qt::transparent;
  QColor shadowColor_ = Qt::transparent;
  qreal shadowOffset_ = 0;
  QColor leadColor_ = Qt::transparent;
  qreal leadWidth_ = 0;
};

}  // namespace lumvarro
