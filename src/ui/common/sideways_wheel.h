#pragma once
// The ordinary mouse wheel moves a sideways strip (a horizontal Flickable or ListView): a turn
// down or up, with or without Shift, and a sideways turn all move it along. At the strip's end in
// the direction turned the wheel passes on, so the page around it scrolls as before.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QWheelEvent;

namespace lumvarro::layout {

class SidewaysWheel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
 public:
  explicit SidewaysWheel(QObject* parent = nullptr);

  QQuickItem* target() const { return target_; }
  void setTarget(QQuickItem* target);

  // Moves the strip by one wheel event; false when it could not move (it is at that end).
  static bool scrollStrip(QQuickItem& strip, const QWheelEvent& event);

 Q_SIGNALS:
  void targetChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickItem> target_;
};

}  // namespace lumvarro::layout
