#include "ui/common/place_keeper.h"

#include <algorithm>

namespace lumvarro {
namespace {

// The innermost scroll view around `item` that the player can scroll and that scrolls once the
// content above the item has grown by `grown`: the views that held all of their content before
// the growth scroll too. A view's content height may not yet show the growth when the item moves.
QQuickItem* scrollingView(QQuickItem* item, qreal grown) {
  for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
    if (view->inherits("QQuickFlickable") && view->property("interactive").toBool() &&
        view->property("contentHeight").toReal() + std::max<qreal>(grown, 0) > view->height())
      return view;
  }
  return nullptr;
}

}  // namespace

PlaceKeeper::PlaceKeeper(QObject* parent) : QObject(parent) {}

void PlaceKeeper::setTarget(QQuickItem* target) {
  if (target == target_) return;
  if (target_) disconnect(target_, nullptr, this, nullptr);
  target_ = target;
  if (target_) {
    lastY_ = target_->y();
    connect(target_, &QQuickItem::yChanged, this, &PlaceKeeper::targetMoved);
  }
  Q_EMIT targetChanged();
}

void PlaceKeeper::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  Q_EMIT activeChanged();
}

void PlaceKeeper::targetMoved() {
  const qreal moved = target_->y() - lastY_;
  lastY_ = target_->y();
  if (!active_ || moved == 0) return;
  QQuickItem* view = scrollingView(target_, moved);
  if (!view) return;
  // The content grew (or shrank) by `moved` above the target, so the view's end moved with it:
  // only its top bounds the scroll.
  const qreal contentY = view->property("contentY").toReal();
  view->setProperty("contentY", std::max<qreal>(0, contentY + moved));
}

}  // namespace lumvarro
