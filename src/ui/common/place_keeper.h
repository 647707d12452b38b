#pragma once
// Keeps an item where it is on the screen while the content above it in its scroll view grows or
// shrinks: a chip that adds a legend line to a panel above must not move the chips under the
// pointer. While `active`, each move of the target within its parent scrolls the innermost scroll
// view around it that the player can scroll, and that scrolls once the content has grown, by the
// same amount, as far as it can scroll back to its top.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace lumvarro {

class PlaceKeeper : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
 public:
  explicit PlaceKeeper(QObject* parent = nullptr);

  QQuickItem* target() const { return target_; }
  void setTarget(QQuickItem* target);
  bool active() const { return active_; }
  void setActive(bool active);

 Q_SIGNALS:
  void targetChanged();
  void activeChanged();

 private:
  void targetMoved();

  QPointer<QQuickItem> target_;
  bool active_ = false;
  qreal lastY_ = 0;
};

}  // namespace lumvarro
