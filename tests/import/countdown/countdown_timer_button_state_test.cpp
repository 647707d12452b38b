/*
 * Follows the import button through its cycle: idle at full width, busy and shrunk while it counts
 * down, then grown back and idle again. The tests start the count with startTimer and use waitFor
 * to wait for a condition instead of a fixed time, because ticks and animation go on after the
 * call returns. The end of the count, the return to Idle and the stop of the ticking are three
 * separate moments, in that order.
 */
#include "import/countdown/countdown_timer_button_state.h"

#include <gtest/gtest.h>

#include "wait_for.h"

namespace lumvarro {
namespace {

using ButtonState = CountdownTimerButtonState::ButtonState;
using testing::waitFor;

TEST(CountdownTimerButton, IdleShapeAndTheZeroCountRefused) {
  CountdownTimerButtonState button;
  EXPECT_EQ(button.buttonState(), ButtonState::Idle);
  EXPECT_DOUBLE_EQ(button.width(), 200);
  EXPECT_DOUBLE_EQ(button.radius(), 5);
  EXPECT_DOUBLE_EQ(button.minWidth(), 30);

  try {
    // The refusal must come before anything changes: after the exception the button is still idle,
    // not ticking and not animating.
    button.startTimer(0);
    ADD_FAILURE() << "a count of 0 was accepted";
  } catch (const CountdownError& error) {
    EXPECT_STREQ(error.what(), "Count Down Time can not be null");
  }
  EXPECT_EQ(button.buttonState(), ButtonState::Idle);
  EXPECT_FALSE(button.ticking());
  EXPECT_DOUBLE_EQ(button.animation(), 0);
}

TEST(CountdownTimerButton, TenTicksTakeHundredToNinety) {
  CountdownTimerButtonState button(40, 10);
  QList<int> counts;
  // Records the count at every stateChanged. An extra signal between two ticks would repeat a
  // number and break the exact sequence expected below.
  QObject::connect(&button, &CountdownTimerButtonState::stateChanged, &button,
                   [&] { counts.append(button.secondsLeft()); });
  button.startTimer(100);
  EXPECT_EQ(button.buttonState(), ButtonState::Busy);
  EXPECT_EQ(button.secondsText(), "100");
  // Waiting until 85 leaves the stretch down to 90 complete in the list, and <= still holds if a
  // tick passes between two looks.
  ASSERT_TRUE(waitFor([&] { return button.secondsLeft() <= 85; }));
  // Busy, then 100, then one less per tick.
  const int start = static_cast<int>(counts.indexOf(100));
  ASSERT_GE(start, 0);
  // Eleven entries for ten ticks, as both 100 and 90 are included.
  EXPECT_EQ(counts.mid(start, 11), QList<int>({100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90}));

  // Fully shrunk: a 30 by 30 circle.
  ASSERT_TRUE(waitFor([&] { return button.animation() == 1.0; }));
  EXPECT_DOUBLE_EQ(button.width(), 30);
  EXPECT_DOUBLE_EQ(button.radius(), 15);
}

TEST(CountdownTimerButton, GrowsBackAndTurnsIdleAfterZero) {
  CountdownTimerButtonState button(40, 20);
  button.startTimer(3);
  // Waiting for exactly 0 works because the count stays there and does not go negative, as the
  // last check confirms.
  ASSERT_TRUE(waitFor([&] { return button.secondsLeft() == 0; }));
  EXPECT_EQ(button.buttonState(), ButtonState::Busy);  // still Busy while it grows back
  ASSERT_TRUE(waitFor([&] { return button.buttonState() == ButtonState::Idle; }));
  EXPECT_DOUBLE_EQ(button.animation(), 0);
  EXPECT_DOUBLE_EQ(button.width(), 200);
  EXPECT_DOUBLE_EQ(button.radius(), 5);
  // One tick after 0 the timer finds 0 and stops.
  ASSERT_TRUE(waitFor([&] { return !button.ticking(); }));
  EXPECT_EQ(button.secondsLeft(), 0);
}

TEST(CountdownTimerButton, StartWhileBusyReplacesTheCount) {
  CountdownTimerButtonState button(40, 10);
  button.startTimer(50);
  ASSERT_TRUE(waitFor([&] { return button.secondsLeft() <= 45; }));
  button.startTimer(7);
  // Read directly after the call, without waiting: the new count is in place when startTimer
  // returns, and nothing of the old one, at 45 or less, remains.
  EXPECT_EQ(button.secondsLeft(), 7);
  EXPECT_TRUE(button.busy());
}

}  // namespace
}  // namespace lumvarro
