#pragma once
// Watches drags for a fixed sequence of strokes drawn in one continuous drag.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "gestures/gesture_line.h"

namespace lumvarro::gestures {

class SwipeSequenceRecognizer {
 public:
  // Called with true once the whole sequence is drawn, with false when a candidate drag ends
  // before that.
  using Callback = std::function<void(bool recognised)>;

  SwipeSequenceRecognizer(std::vector<std::unique_ptr<Gesture>> gestureList, Callback callback);
  // A recogniser of straight strokes in the given directions.
  static SwipeSequenceRecognizer ofLines(const std::vector<Direction>& directions,
                                         Callback callback);

  void dragStart();
  void dragUpdate(double x, double y);  // movement since the previous event
  void dragEnd();

  std::size_t gestureIndex() const { return gestureIndex_; }
  bool tracking() const { return tracking_; }

 private:
  std::vector<std::unique_ptr<Gesture>> gestureList_;
  Callback callback_;
  std::size_t gestureIndex_ = 0;
  bool tracking_ = false;
};

}  // namespace lumvarro::gestures
