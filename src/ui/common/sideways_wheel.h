#pragma once
// The mouse wheel over a sideways strip (a horizontal Flickable or ListView) inside a page that
// scrolls down: a turn down or up scrolls the page, as anywhere else on it; a sideways turn, or a
// turn with Shift held, moves the strip along. At the strip's end in the direction turned the
// sideways turn passes on to the page.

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

  // How far one wheel event moves a strip along, in pixels: its sideways turn, or its turn down
  // or up while Shift is held; 0 for a plain turn down or up, which belongs to the page.
  static int alongStrip(const QWheelEvent& event);
  // Moves the strip by one wheel event; false when it did not move (a turn for the page, or the
  // strip is at that end).
  static bool scrollStrip(QQuickItem& strip, const QWheelEvent& event);

 Q_SIGNALS:
  void targetChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickItem> target_;
};

}  // namespace lumvarro::layout
