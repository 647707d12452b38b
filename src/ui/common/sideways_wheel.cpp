#include "ui/common/sideways_wheel.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace lumvarro::layout {

SidewaysWheel::SidewaysWheel(QObject* parent) : QObject(parent) {}

void SidewaysWheel::setTarget(QQuickItem* target) {
  if (target == target_) return;
  if (target_) target_->removeEventFilter(this);
  target_ = target;
  if (target_) target_->installEventFilter(this);
  Q_EMIT targetChanged();
}

int SidewaysWheel::alongStrip(const QWheelEvent& event) {
  // A touchpad reports pixels, a wheel eighths of a degree (120 a notch): either moves the strip
  // by as many pixels. The system may already have turned a turn with Shift into a sideways one.
  const QPoint pixels = event.pixelDelta();
  const QPoint delta = pixels.isNull() ? event.angleDelta() : pixels;
  if (std::abs(delta.x()) > std::abs(delta.y())) return delta.x();
  return event.modifiers().testFlag(Qt::ShiftModifier) ? delta.y() : 0;
}

bool SidewaysWheel::scrollStrip(QQuickItem& strip, const QWheelEvent& event) {
  const int along = alongStrip(event);
  if (along == 0) return false;

  const qreal first = strip.property("originX").toReal();
  const qreal last =
      std::max(first, first + strip.property("contentWidth").toReal() - strip.width());
  const qreal now = strip.property("contentX").toReal();
  const qreal moved = std::clamp(now - along, first, last);
  if (moved == now) return false;
  strip.setProperty("contentX", moved);
  return true;
}

bool SidewaysWheel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || watched != target_) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (scrollStrip(*target_, *wheel)) {
    wheel->accept();
    return true;
  }
  // Neither the strip's own scrolling nor its delegates take it: the window hands the ignored
  // event on to the page below.
  wheel->ignore();
  return true;
}

}  // namespace lumvarro::layout
