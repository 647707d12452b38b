/*
 * Feeds the movements of a drag to one stroke at a time and moves on as strokes complete.
 * Completing the last one reports true at once, without waiting for the drag to end; a drag that
 * ends while still tracked reports false. dragStart has to come first, since movements are ignored
 * until it turns tracking on.
 */
#include "gestures/swipe_sequence.h"

namespace lumvarro::gestures {

SwipeSequenceRecognizer::SwipeSequenceRecognizer(std::vector<std::unique_ptr<Gesture>> gestureList,
                                                 Callback callback)
    : gestureList_(std::move(gestureList)), callback_(std::move(callback)) {}

SwipeSequenceRecognizer SwipeSequenceRecognizer::ofLines(const std::vector<Direction>& directions,
                                                         Callback callback) {
  std::vector<std::unique_ptr<Gesture>> lines;
  for (Direction direction : directions) lines.push_back(std::make_unique<GestureLine>(direction));
  return SwipeSequenceRecognizer(std::move(lines), std::move(callback));
}

void SwipeSequenceRecognizer::dragStart() {
  tracking_ = true;
  gestureIndex_ = 0;
  for (auto& gesture : gestureList_) gesture->reset();
}

void SwipeSequenceRecognizer::dragUpdate(double x, double y) {
  if (!tracking_ || gestureList_.empty()) return;
  Gesture& current = *gestureList_[gestureIndex_];
  current.update(x, y);
  if (!current.started()) {
    // Until the next stroke has started, the previous one keeps watching its own deviation.
    if (gestureIndex_ > 0) {
      Gesture& previous = *gestureList_[gestureIndex_ - 1];
      previous.update(x, y);
      // Dropped this way, the drag reports nothing, as dragEnd then returns early.
      if (previous.failed()) tracking_ = false;
    }
    return;
  }
  if (current.completed()) {
    ++gestureIndex_;
    if (gestureIndex_ == gestureList_.size()) {
      // Cleared before the callback runs; it also keeps later movements from indexing past the
      // list.
      tracking_ = false;
      if (callback_) callback_(true);
    }
  }
}

void SwipeSequenceRecognizer::dragEnd() {
  if (!tracking_) return;
  tracking_ = false;
  if (callback_) callback_(false);
}

}  // namespace lumvarro::gestures
