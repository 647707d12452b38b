/*
 * Drives one animation value from 0 to 1 and back, and a repeating timer that counts down beside
 * it. startTimer turns the button Busy, plays the shrink and starts the timer; the tick that
 * reaches zero plays the animation backward, and its end turns the button Idle. Width and radius
 * are derived from the animation value on each read.
 */
#include "import/countdown/countdown_timer_button_state.h"

#include <QEasingCurve>
#include <QPointF>

namespace lumvarro {
namespace {

// Ease-in-out-circ as a cubic Bézier, for the shrink and the growth alike.
QEasingCurve easeInOutCirc() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.785, 0.135), QPointF(0.15, 0.86), QPointF(1.0, 1.0));
  return curve;
}

}  // namespace

CountdownTimerButtonState::CountdownTimerButtonState(QObject* parent)
    : CountdownTimerButtonState(kAnimationMs, kTickMs, parent) {}

CountdownTimerButtonState::CountdownTimerButtonState(int animationMs, int tickMs, QObject* parent)
    : QObject(parent) {
  controller_.setStartValue(0.0);
  controller_.setEndValue(1.0);
  controller_.setDuration(animationMs);
  controller_.setEasingCurve(easeInOutCirc());
  controller_.setCurrentTime(0);
  connect(&controller_, &QVariantAnimation::valueChanged, this,
          &CountdownTimerButtonState::shapeChanged);
  // Fires at the end of the shrink too, which has to leave the button Busy.
  connect(&controller_, &QAbstractAnimation::finished, this, [this] {
    if (controller_.direction() == QAbstractAnimation::Backward) setState(ButtonState::Idle);
  });
  timer_.setInterval(tickMs);
  connect(&timer_, &QTimer::timeout, this, &CountdownTimerButtonState::tick);
}

void CountdownTimerButtonState::startTimer(int seconds) {
  if (seconds < 1) throw CountdownError(kZeroCountError);
  animateForward();
  secondsLeft_ = seconds;
  // setState is silent when already Busy and otherwise ran before the new count was stored, so the
  // count needs its own signal.
  Q_EMIT stateChanged();
  timer_.start();  // replaces a running count-down's timer
}

void CountdownTimerButtonState::animateForward() {
  setState(ButtonState::Busy);
  controller_.setDirection(QAbstractAnimation::Forward);
  // A fully shrunk button is stopped at the end, where start() would replay the shrink from 0; a
  // running one carries on in the direction just set.
  if (controller_.state() != QAbstractAnimation::Running && controller_.currentTime() == 0)
    controller_.start();
}

void CountdownTimerButtonState::animateReverse() {
  controller_.setDirection(QAbstractAnimation::Backward);
  if (controller_.state() != QAbstractAnimation::Running) controller_.start();
}

// A count of 3 goes 2, 1, 0 on three ticks; the timer runs on until a fourth stops it.
void CountdownTimerButtonState::tick() {
  if (secondsLeft_ < 1) {
    timer_.stop();
    return;
  }
  --secondsLeft_;
  Q_EMIT stateChanged();
  if (secondsLeft_ == 0) animateReverse();
}

void CountdownTimerButtonState::setState(ButtonState state) {
  if (state_ == state) return;
  state_ = state;
  Q_EMIT stateChanged();
}

qreal CountdownTimerButtonState::animation() const {
  return controller_.currentValue().toReal();
}

// With the default widths, an animation value of 0.5 gives 200 + (30 - 200) * 0.5 = 115.
qreal CountdownTimerButtonState::width() const {
  return idleWidth_ + (minWidth_ - idleWidth_) * animation();
}

qreal CountdownTimerButtonState::radius() const {
  return kIdleRadius + (kBusyRadius - kIdleRadius) * animation();
}

void CountdownTimerButtonState::setIdleWidth(qreal width) {
  idleWidth_ = width;
  Q_EMIT shapeChanged();
}

void CountdownTimerButtonState::setMinWidth(qreal width) {
  minWidth_ = width == 0 ? kDefaultMinWidth : width;
  Q_EMIT shapeChanged();
}

}  // namespace lumvarro
