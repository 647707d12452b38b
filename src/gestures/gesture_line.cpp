/*
 * Sums small movements into two running totals and judges them against a fixed direction. Until
 * the stroke starts, sideways drift is not checked; from then on the totals are measured from the
 * starting point. Updates after completion still count, so a completed stroke can fail later.
 */
#include "gestures/gesture_line.h"

#include <cmath>

namespace lumvarro::gestures {

GestureLine::GestureLine(Direction direction)
    : direction_(direction),
      counterAxis_(direction == Direction::left || direction == Direction::right
                       ? Axis::vertical
                       : Axis::horizontal) {
  reset();
}

void GestureLine::reset() {
  gestureX_ = 0;
  gestureY_ = 0;
  started_ = false;
  completed_ = false;
  failed_ = false;
}

double GestureLine::travel() const {
  switch (direction_) {
    case Direction::right:
      return gestureX_;
    case Direction::left:
      return -gestureX_;
    case Direction::down:
      return gestureY_;
    case Direction::up:
      return -gestureY_;
  }
  return 0;
}

double GestureLine::deviation() const {
  return std::abs(counterAxis_ == Axis::vertical ? gestureY_ : gestureX_);
}

void GestureLine::update(double x, double y) {
  if (!started_) {
    gestureX_ += x;
    gestureY_ += y;
    if (travel() < startDistance) return;
    started_ = true;
    // For a right stroke fed 10 at a time, the third movement reaches 30 and starts it; the total
    // then restarts at 10.
    gestureX_ = 0;
    gestureY_ = 0;
  }
  if (failed_) return;
  // The movement that started the stroke counts again, now from its start.
  gestureX_ += x;
  gestureY_ += y;
  if (deviation() >= maxDeviation) {
    failed_ = true;
    return;
  }
  if (travel() > lineDistance) completed_ = true;
}

}  // namespace lumvarro::gestures
