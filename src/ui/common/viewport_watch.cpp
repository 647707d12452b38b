/*
 * Exposes the ItemObservesViewport flag of the item it is attached to, keeping no copy of its own.
 */
#include "ui/common/viewport_watch.h"

#include <QQuickItem>

namespace lumvarro {

ViewportWatch::ViewportWatch(QObject* item) : QObject(item) {}

ViewportWatch* ViewportWatch::qmlAttachedProperties(QObject* object) {
  return new ViewportWatch(object);
}

bool ViewportWatch::enabled() const {
  const auto* item = qobject_cast<const QQuickItem*>(parent());
  return item && item->flags().testFlag(QQuickItem::ItemObservesViewport);
}

void ViewportWatch::setEnabled(bool enabled) {
  auto* item = qobject_cast<QQuickItem*>(parent());
  // With a parent that is no QQuickItem, enabled() reads false and a write does nothing.
  if (!item || this->enabled() == enabled) return;
  item->setFlag(QQuickItem::ItemObservesViewport, enabled);
  Q_EMIT enabledChanged();
}

}  // namespace lumvarro
