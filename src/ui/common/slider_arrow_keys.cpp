/*
 * Filters the slider's key events before the slider sees them and works in one of two ways. With a
 * step size, Up and Down are sent on as Left or Right for Qt's slider to handle; without one,
 * moveBy changes the value itself. Other keys, and sliders that are not horizontal, pass through
 * untouched.
 */
#include "ui/common/slider_arrow_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace lumvarro::layout {

SliderArrowKeys::SliderArrowKeys(QObject* parent) : QObject(parent) {}

void SliderArrowKeys::setSlider(QQuickItem* slider) {
  if (slider == slider_) return;
  if (slider_) slider_->removeEventFilter(this);
  slider_ = slider;
  if (slider_) slider_->installEventFilter(this);
  Q_EMIT sliderChanged();
}

void SliderArrowKeys::setStep(double step) {
  if (step == step_) return;
  step_ = step;
  Q_EMIT stepChanged();
}

int SliderArrowKeys::direction(int key, bool mirrored) {
  switch (key) {
    case Qt::Key_Up:
      return 1;
    case Qt::Key_Down:
      return -1;
    case Qt::Key_Right:
      return mirrored ? -1 : 1;
    case Qt::Key_Left:
      return mirrored ? 1 : -1;
    default:
      return 0;
  }
}

bool SliderArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (watched != slider_ || (!press && event->type() != QEvent::KeyRelease)) return false;
  if (slider_->property("orientation").toInt() != Qt::Horizontal) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const bool mirrored = slider_->property("mirrored").toBool();
  const int along = direction(keyEvent->key(), mirrored);
  if (along == 0) return false;

  if (slider_->property("stepSize").toDouble() > 0) {
    // Qt's slider steps to its stops and shows itself pressed meanwhile; it takes Left and
    // Right only, so Up and Down come to it as the key that moves it the same way.
    const int sideways = (along > 0) != mirrored ? Qt::Key_Right : Qt::Key_Left;
    // The event sent below passes through this filter again and leaves here, so it reaches the
    // slider and does not loop.
    if (sideways == keyEvent->key()) return false;
    QKeyEvent asSideways(event->type(), sideways, keyEvent->modifiers(), keyEvent->text(),
                         keyEvent->isAutoRepeat(), static_cast<ushort>(keyEvent->count()));
    QCoreApplication::sendEvent(slider_, &asSideways);
    // The sender looks at the original event, so it takes over the slider's answer.
    event->setAccepted(asSideways.isAccepted());
    return true;
  }
  // The release is consumed too, without a second move, so the slider gets no release for a press
  // it never saw.
  if (press) moveBy(along);
  event->accept();
  return true;
}

void SliderArrowKeys::moveBy(int direction) {
  const double from = slider_->property("from").toDouble();
  const double to = slider_->property("to").toDouble();
  const double value = slider_->property("value").toDouble();
  // A slider may run from 100 down to 0, while clamp needs its lower bound first.
  const double moved =
      std::clamp(value + direction * step_, std::min(from, to), std::max(from, to));
  if (moved == value) return;
  slider_->setProperty("value", moved);
  // Setting the property does not emit the signal that reports a user's move, so it is invoked by
  // name.
  QMetaObject::invokeMethod(slider_, "moved");
}

}  // namespace lumvarro::layout
