/*
 * Turns absolute pointer positions into movements for the recogniser. dragStart has to come first,
 * since it sets the position from which the first movement is measured.
 */
#include "gestures/swipe_tracker.h"

namespace lumvarro {

SwipeTracker::SwipeTracker(gestures::SwipeSequenceRecognizer recognizer, QObject* parent)
    : QObject(parent), recognizer_(std::move(recognizer)) {}

void SwipeTracker::dragStart(QPointF position) {
  last_ = position;
  recognizer_.dragStart();
}

void SwipeTracker::dragMove(QPointF position) {
  const QPointF movement = position - last_;
  last_ = position;
  recognizer_.dragUpdate(movement.x(), movement.y());
}

void SwipeTracker::dragEnd() {
  recognizer_.dragEnd();
}

}  // namespace lumvarro
