#pragma once
// The colour a card of white at 80 % shows over the solid colour beneath it, so that a card can
// fill its middle with one opaque colour that looks the same. Qt's software renderer repaints,
// under each changed text or moving bar of a see-through card, everything beneath it too: the
// card's rounded picture and the column's tint. Under an opaque fill it repaints the fill alone.
// `CardFill.color` of a card is its white blended over the nearest ancestor item that paints: a
// Rectangle of an opaque colour. It is transparent (no fill is drawn, the card stays see-through)
// where that ancestor paints anything else, is see-through itself, or there is none. Items
// beneath the card that are not its ancestors (a sibling picture) are not looked at: a card over
// one keeps no fill.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QMetaObject>
#include <QObject>

class QQuickItem;

namespace lumvarro {

// White at 80 % over `beneath`.
QColor whiteCardOver(const QColor& beneath);

class CardFill : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("CardFill is an attached property")
  QML_ATTACHED(CardFill)
  Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
 public:
  explicit CardFill(QObject* card);

  static CardFill* qmlAttachedProperties(QObject* object);

  QColor color() const { return color_; }

 signals:
  void colorChanged();

 private slots:
  // Finds the ancestor beneath the card again and follows its colour.
  void resolve();

 private:
  QQuickItem* card_ = nullptr;
  QMetaObject::Connection beneathColour_;
  QColor color_ = Qt::transparent;
};

}  // namespace lumvarro
