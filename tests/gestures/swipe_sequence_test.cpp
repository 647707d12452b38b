#include "gestures/swipe_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumvarro::gestures {
namespace {

TEST(GestureLine, StartsAtTwentyFiveAndCompletesOnlyBeyondOneHundred) {
  GestureLine line(Direction::right);
  line.update(24, 0);
  EXPECT_FALSE(line.started());
  line.update(1, 0);  // 25 in all: starts, and this movement counts again from the start
  EXPECT_TRUE(line.started());
  line.update(98, 0);  // 99
  line.update(1, 0);   // exactly 100
  EXPECT_FALSE(line.completed());
  line.update(0.5, 0);
  EXPECT_TRUE(line.completed());
}

TEST(GestureLine, TheStartingMovementCountsTowardItsLength) {
  GestureLine line(Direction::up);
  line.update(0, -30);
  EXPECT_TRUE(line.started());
  line.update(0, -70);  // 100: not beyond
  EXPECT_FALSE(line.completed());
  line.update(0, -1);
  EXPECT_TRUE(line.completed());
}

TEST(GestureLine, FortyAcrossAfterTheStartFailsItForGood) {
  GestureLine line(Direction::left);
  line.update(0, 50);  // across before the start does not count
  line.update(-30, 0);
  ASSERT_TRUE(line.started());
  EXPECT_FALSE(line.failed());
  line.update(0, 39.5);
  EXPECT_FALSE(line.failed());
  line.update(0, 0.5);  // 40 across in all
  EXPECT_TRUE(line.failed());
  line.update(-200, 0);
  EXPECT_FALSE(line.completed());
}

class Recognizer : public ::testing::Test {
 protected:
  std::vector<bool> calls;
  SwipeSequenceRecognizer recognizer =
      SwipeSequenceRecognizer::ofLines({Direction::right, Direction::down},
                                       [this](bool recognised) { calls.push_back(recognised); });
};

TEST_F(Recognizer, FiresTrueOnceInTheMiddleOfTheDragAndIgnoresTheRest) {
  recognizer.dragStart();
  // Right: starts on the second event, stands at 100 after the sixth, beyond it after the seventh.
  for (int i = 0; i < 6; ++i) recognizer.dragUpdate(20, 0);
  EXPECT_EQ(recognizer.gestureIndex(), 0u);
  recognizer.dragUpdate(20, 0);
  EXPECT_EQ(recognizer.gestureIndex(), 1u);
  for (int i = 0; i < 6; ++i) recognizer.dragUpdate(0, 20);  // down
  EXPECT_TRUE(calls.empty());
  recognizer.dragUpdate(0, 20);
  ASSERT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(recognizer.tracking());
  recognizer.dragUpdate(0, 50);
  recognizer.dragEnd();
  EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(Recognizer, ADragThatCompletesOnlyTheFirstStrokeEndsWithFalse) {
  recognizer.dragStart();
  for (int i = 0; i < 9; ++i) recognizer.dragUpdate(20, 0);
  ASSERT_EQ(recognizer.gestureIndex(), 1u);
  recognizer.dragEnd();
  EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(Recognizer, DeviationOfThePreviousStrokeDropsTheAttemptWithoutACallback) {
  recognizer.dragStart();
  for (int i = 0; i < 7; ++i) recognizer.dragUpdate(20, 0);
  ASSERT_EQ(recognizer.gestureIndex(), 1u);
  // Up instead of down: the second stroke never starts, the first sees 40 across.
  recognizer.dragUpdate(0, -20);
  recognizer.dragUpdate(0, -20);
  EXPECT_FALSE(recognizer.tracking());
  recognizer.dragEnd();
  EXPECT_TRUE(calls.empty());
}

TEST_F(Recognizer, AFailedStrokeEndsTheDragWithFalse) {
  recognizer.dragStart();
  recognizer.dragUpdate(30, 0);
  recognizer.dragUpdate(0, 45);  // second stroke not reached; the first fails across
  recognizer.dragUpdate(200, 0);
  EXPECT_EQ(recognizer.gestureIndex(), 0u);
  recognizer.dragEnd();
  EXPECT_EQ(calls, std::vector<bool>{false});
}

}  // namespace
}  // namespace lumvarro::gestures
