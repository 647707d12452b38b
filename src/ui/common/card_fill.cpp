#include "ui/common/card_fill.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQuickItem>
#include <cmath>

namespace lumvarro {
namespace {

// What an item paints under what lies over it: nothing (a layout item, a transparent Rectangle),
// one solid colour (an opaque Rectangle without a gradient, its colour in `colour`), or anything
// else.
enum class Paints { nothing, solid, other };

Paints paintsOf(const QQuickItem& item, QColor& colour) {
  if (!item.flags().testFlag(QQuickItem::ItemHasContents)) return Paints::nothing;
  if (!item.inherits("QQuickRectangle")) return Paints::other;
  const QJSValue gradient = item.property("gradient").value<QJSValue>();
  if (!gradient.isUndefined() && !gradient.isNull()) return Paints::other;
  colour = item.property("color").value<QColor>();
  if (colour.alpha() == 0) return Paints::nothing;
  return colour.alpha() == 255 ? Paints::solid : Paints::other;
}

}  // namespace

QColor whiteCardOver(const QColor& beneath) {
  const double alpha = kCardWhite.alphaF();
  const auto mix = [alpha](int channel) {
    return static_cast<int>(std::lround(alpha * 255 + (1 - alpha) * channel));
  };
  return QColor(mix(beneath.red()), mix(beneath.green()), mix(beneath.blue()));
}

CardFill::CardFill(QObject* card) : QObject(card), card_(qobject_cast<QQuickItem*>(card)) {
  if (!card_) return;
  connect(card_, &QQuickItem::parentChanged, this, &CardFill::resolve);
  resolve();
}

CardFill* CardFill::qmlAttachedProperties(QObject* object) {
  return new CardFill(object);
}

void CardFill::resolve() {
  disconnect(beneathColour_);
  QColor found = kCardWhite;
  for (QQuickItem* item = card_->parentItem(); item; item = item->parentItem()) {
    QColor colour;
    const Paints paints = paintsOf(*item, colour);
    if (paints == Paints::nothing) continue;
    if (paints == Paints::solid) found = whiteCardOver(colour);
    // A Rectangle's colour may change (another theme): follow it, solid or not.
    if (item->inherits("QQuickRectangle")) {
      const QMetaObject* meta = item->metaObject();
      const QMetaProperty property = meta->property(meta->indexOfProperty("color"));
      const int slot = metaObject()->indexOfMethod("resolve()");
      beneathColour_ = connect(item, property.notifySignal(), this, metaObject()->method(slot));
    }
    break;
  }
  if (found == color_) return;
  color_ = found;
  Q_EMIT colorChanged();
}

}  // namespace lumvarro
