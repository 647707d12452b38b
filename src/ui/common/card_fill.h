#pragma once
// The colour of a card's middle: the card is white at 80 %, and over a solid colour the middle
// takes the opaque colour that white shows there, which looks the same. Qt's software renderer
// repaints, under each changed text or moving bar of a see-through card, everything beneath it
// too (the card's rounded ends, the column's tint); under an opaque middle it repaints the middle
// alone. `CardFill.color` of a card is its white blended over the nearest ancestor item that
// paints, where that is a Rectangle of an opaque colour, and follows that colour; it is the
// see-through white itself where that ancestor paints anything else, is see-through, or there is
// none. Items beneath the card that are not its ancestors (a sibling picture) are not looked at:
// a card over one is drawn see-through, as if they were not there.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QMetaObject>
#include <QObject>

class QQuickItem;

namespace lumvarro {

// A card's white: white at 80 %.
inline const QColor kCardWhite = QColor::fromRgb(255, 255, 255, 204);
// A card's white over `beneath`.
QColor whiteCardOver(const QColor& beneath);

class CardFill : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("CardFill is an attached property")
  QML_ATTACHED(CardFill)
  Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
  Q_PROPERTY(bool opaque READ opaque NOTIFY colorChanged)
  // The card's own white, for the rounded ends and where no solid colour lies beneath.
  Q_PROPERTY(QColor white READ white CONSTANT)
 public:
  explicit CardFill(QObject* card);

  static CardFill* qmlAttachedProperties(QObject* object);

  QColor color() const { return color_; }
  // Whether the colour is opaque: a solid colour lies beneath the card.
  bool opaque() const { return color_.alpha() == 255; }
  static QColor white() { return kCardWhite; }

 Q_SIGNALS:
  void colorChanged();

 private Q_SLOTS:
  // Finds the ancestor beneath the card again and follows its colour.
  void resolve();

 private:
  QQuickItem* card_ = nullptr;
  QMetaObject::Connection beneathColour_;
  QColor color_ = kCardWhite;
};

}  // namespace lumvarro
