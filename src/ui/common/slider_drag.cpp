/*
 * Keeps the set of sliders now held down and signals only when that set stops or starts being
 * empty, so a second slider pressed meanwhile changes nothing for QML.
 */
#include "ui/common/slider_drag.h"

namespace lumvarro::layout {

SliderDrag::SliderDrag(QObject* parent) : QObject(parent) {}

void SliderDrag::hold(QObject* slider, bool pressed) {
  if (!slider) return;
  if (!pressed) {
    release(slider);
    return;
  }
  if (held_.contains(slider)) return;
  const bool wasActive = active();
  held_.insert(slider);
  connect(slider, &QObject::destroyed, this, [this, slider] { release(slider); });
  if (!wasActive) Q_EMIT activeChanged();
}

void SliderDrag::release(QObject* slider) {
  if (!held_.remove(slider)) return;
  // Without this, a slider pressed again and again would gather one destroyed connection per
  // press.
  disconnect(slider, &QObject::destroyed, this, nullptr);
  if (!active()) Q_EMIT activeChanged();
}

}  // namespace lumvarro::layout
