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

bool SidewaysWheel::scrollStrip(QQuickItem& strip, const QWheelEvent& event) {
  // A touchpad reports pixels, a wheel eighths of a degree (120 a notch): either moves the strip
  // by as many pixels. The larger of the two axes counts; Shift may have turned one into the other.
  const QPoint pixels = event.pixelDelta();
  const QPoint delta = pixels.isNull() ? event.angleDelta() : pixels;
  const int along = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
  if (along == 0) return false;

  const qreal origin = strip.property("originX").toReal();
  const qreal first = origin;
  const qreal last =
      std::max(origin, origin + strip.property("contentWidth").toReal() - strip.width());
  const qreal now = strip.property("contentX").toReal();
  const qreal moved = std::clamp(now - along, first, last);
  if (moved == now) return false;
  strip.setProperty("contentX", moved);
  return true;
}

bool SidewaysWheel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || watched != target_) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (!scrollStrip(*target_, *wheel)) return false;
  wheel->accept();
  return true;
}

}  // namespace lumvarro::layout
