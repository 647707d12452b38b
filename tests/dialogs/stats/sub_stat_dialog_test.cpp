// The sub-stat dialog: switching with the limit of four, slider and arrow values in tenths, and
// the main screen redrawn after every change.

#include <gtest/gtest.h>

#include <functional>

#include "app/record/record_writer.h"
#include "dialogs/stats/stat_entry_dialogs.h"
#include "dialogs/stats/sub_stat_dialog_model.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/layout/input_cards.h"

namespace lumvarro::stats {
namespace {

// Dialog rows, counted from 0.
enum Row { atkPercent, hpPercent, defPercent, critRate, critDmg, em, er, hp, atk, def };

// The dialog is opened on artifact 1, so the tests drive it by row number and find the results in
// the stat1 fields, in the row model, in the home's messages and in redrew(). The frame run by the
// constructor uses up the first redraw; otherwise the first redrew() of a test would report that
// one instead of the test's own change.
class SubStatDialog : public ::testing::Test {
 protected:
  SubStatDialog() {
    dialog.open(1);
    fixture.home.change();
    testing::HomeFixture::nextFrame();
  }

  BuildState& state() { return fixture.home.state(); }
  // Whether a change left a redraw of the main screen pending, then lets it run.
  bool redrew() {
    // Read before the frame runs, because the frame uses the pending redraw up. A second call
    // therefore answers only for changes made since the first.
    const bool pending = fixture.home.redrawPending();
    testing::HomeFixture::nextFrame();
    return pending;
  }
  // Reads what the dialog shows, not the build, so a check on it also proves that the row model
  // was brought up to date.
  QString text(int row) { return dialogs.subStats()->rows()->value(row, "text").toString(); }
  bool on(int row) { return dialogs.subStats()->rows()->value(row, "on").toBool(); }

  testing::HomeFixture fixture;
  InputCards inputs{fixture.home};
  StatEntryDialogs dialogs{fixture.home};
  // Refers into the dialogs above and has to be declared after them.
  SubStatDialogModel& dialog = *dialogs.subStats();
};

TEST_F(SubStatDialog, RowsOfAFreshBuild) {
  EXPECT_EQ(dialog.title(), "Set artifact stats:");
  ASSERT_EQ(dialog.rows()->count(), 10);
  EXPECT_EQ(text(atkPercent), "ATK%:0.0");
  EXPECT_EQ(text(em), "Elemental Mastery:0");
  EXPECT_EQ(text(er), "Energy Recharge%:0.0");
  EXPECT_EQ(text(hp), "HP:0");
  EXPECT_EQ(text(atk), "ATK:0");
  EXPECT_EQ(text(def), "DEF:0");
  // In the order of the Row enum. Percent rows have maxima in tenths, the others whole ones.
  const std::array<double, 10> maxima{34.8, 34.8, 43.8, 23.4, 46.8, 138, 39.0, 1794, 114, 138};
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(dialog.rows()->value(row, "max").toDouble(), maxima[static_cast<std::size_t>(row)]);
}

TEST_F(SubStatDialog, AFifthSwitchOnIsRefusedWithAWordAndWithoutARedraw) {
  for (const int row : {critDmg, atkPercent, em, def}) {
    dialog.switchRow(row, true);
    EXPECT_TRUE(redrew());
  }
  EXPECT_FALSE(fixture.home.messages()->shown());
  // Taken after the four allowed switches have had their redraws. The redrew() below runs a frame,
  // so a redraw caused by the refusal would raise the count.
  const int redraws = fixture.home.redrawCount();
  dialog.switchRow(critRate, true);
  EXPECT_FALSE(state().stat1CRpercentOn);
  EXPECT_FALSE(on(critRate));
  EXPECT_FALSE(redrew());
  EXPECT_EQ(fixture.home.redrawCount(), redraws);
  EXPECT_EQ(fixture.home.messages()->text(),
            "An artifact has four sub-stats at most: switch one off first.");
  // The second refusal must word its message in the language set by then, not repeat the first
  // text.
  fixture.home.translator().setLanguage(QStringLiteral("ja"));
  dialog.switchRow(critRate, true);
  EXPECT_EQ(fixture.home.messages()->text(),
            "聖遺物のサブステータスは最大4つです：先に1つをオフにしてください。");
  fixture.home.translator().setLanguage(QStringLiteral("en"));
  // Lets anything the language changes left pending run, so that the next redrew() answers for the
  // switch alone.
  testing::HomeFixture::nextFrame();

  dialog.switchRow(em, false);
  EXPECT_TRUE(redrew());
  dialog.switchRow(critRate, true);
  EXPECT_TRUE(state().stat1CRpercentOn);
  EXPECT_FALSE(state().stat1EMOn);
  EXPECT_TRUE(redrew());
}

TEST_F(SubStatDialog, ALoadedBuildWithFiveOnRefusesEverySwitchOnUntilFewerThanFour) {
  // Written past the dialog, which would refuse the fifth switch; a loaded build can hold such a
  // state.
  for (bool BuildState::*flag : {&BuildState::stat5atkpercentOn, &BuildState::stat5hppercentOn,
                                 &BuildState::stat5defpercentOn, &BuildState::stat5CRpercentOn,
                                 &BuildState::stat5CDpercentOn})
    state().*flag = true;
  dialog.open(5);
  dialog.switchRow(em, true);
  EXPECT_FALSE(state().stat5EMOn);
  // Switching off is allowed above the limit too. The count goes from 5 to 4, where a further
  // switch on is still refused, then to 3, where Elemental Mastery becomes the fourth.
  dialog.switchRow(atkPercent, false);
  dialog.switchRow(em, true);
  EXPECT_FALSE(state().stat5EMOn);  // still four on
  dialog.switchRow(hpPercent, false);
  dialog.switchRow(em, true);
  EXPECT_TRUE(state().stat5EMOn);
  EXPECT_EQ(countOn(state(), 5), 4);
}

// The limit is counted for each artifact. Opening artifact 2 moves the same rows onto the stat2
// fields, so the fifth switch here is the plume's first and the flower's flag stays off.
TEST_F(SubStatDialog, FourOnInTheFlowerDoNotLimitThePlume) {
  for (const int row : {atkPercent, hpPercent, defPercent, critRate}) dialog.switchRow(row, true);
  dialog.open(2);
  dialog.switchRow(critDmg, true);
  EXPECT_TRUE(state().stat2CDpercentOn);
  EXPECT_FALSE(state().stat1CDpercentOn);
}

TEST_F(SubStatDialog, StepUpStopsAtTheMaximumAndStillRedraws) {
  state().stat1atkpercent = 34.7;
  dialog.stepUp(atkPercent);
  // Compared as exact doubles: the stored value must be the same double as the literal, so a
  // rounding error left over from adding 0.1 would fail here.
  EXPECT_EQ(state().stat1atkpercent, 34.8);
  EXPECT_TRUE(redrew());
  // At the maximum the value stays, yet the step still asks for a redraw.
  dialog.stepUp(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 34.8);
  EXPECT_TRUE(redrew());
  EXPECT_EQ(text(atkPercent), "ATK%:34.8");
}

TEST_F(SubStatDialog, ArrowsBringAValueOffTheGridOntoIt) {
  state().stat1CRpercent = 5.83;
  dialog.stepUp(critRate);
  EXPECT_EQ(state().stat1CRpercent, 5.9);
  // Set again because the step up has changed it. From 5.83 the steps give 5.9 and 5.7, as if the
  // value were first brought to 5.8 and then moved by 0.1; cutting it down to the next tenth would
  // give 5.8.
  state().stat1CRpercent = 5.83;
  dialog.stepDown(critRate);
  EXPECT_EQ(state().stat1CRpercent, 5.7);
  state().stat1atkpercent = 0.1;
  dialog.stepDown(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 0.0);
  dialog.stepDown(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 0.0);
  // No frame has run since the first step, so this answers for all the steps together.
  EXPECT_TRUE(redrew());
}

TEST_F(SubStatDialog, SteppedValuesStayBetweenZeroAndTheMaximum) {
  // The starts are written straight into the build because the slider would round them to tenths.
  // Less than one step above zero, a step down ends at 0.0 and not below it.
  state().stat1atkpercent = 0.04;
  dialog.stepDown(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 0.0);
  // Less than one step below the maximum, so a full step would overshoot and is held at 34.8.
  state().stat1atkpercent = 34.75;
  dialog.stepUp(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 34.8);
  // A loaded value above the maximum: step up leaves it, step down lowers it by one step.
  state().stat1atkpercent = 50.0;
  dialog.stepUp(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 50.0);
  dialog.stepDown(atkPercent);
  EXPECT_EQ(state().stat1atkpercent, 49.9);
}

TEST_F(SubStatDialog, WholeRowsStepByOne) {
  state().stat1hp = 1793;
  dialog.stepUp(hp);
  EXPECT_EQ(state().stat1hp, 1794);
  dialog.stepUp(hp);
  EXPECT_EQ(state().stat1hp, 1794);
  // Cut to 137, not rounded to 138; otherwise the step up below would already start at the maximum
  // and prove nothing.
  dialog.slide(em, 137.99);
  EXPECT_EQ(state().stat1EM, 137);
  dialog.stepUp(em);
  EXPECT_EQ(state().stat1EM, 138);
  EXPECT_EQ(text(em), "Elemental Mastery:138");
}

// With Shift an arrow takes the row's large step: 1.0 on a percent row, 10 on Elemental Mastery,
// flat ATK and DEF, 100 on flat HP; kept between 0 and the maximum, and redrawing as a step does.
TEST_F(SubStatDialog, ALargeStepKeepsToTheRowsRange) {
  struct Case {
    int row;
    double start;
    bool up;
    double stored;
  };
  // Among them, 23.0 + 1.0 is held at 23.4, 5.83 goes by way of 5.8 to 4.8, 130 + 10 is held at
  // 138, 7 - 10 at 0, and 1750 + 100 at 1794, while 299 - 100 = 199 lies within the range.
  const std::array<Case, 10> cases{{{critRate, 5.8, true, 6.8},
                                    {critRate, 23.0, true, 23.4},
                                    {critRate, 0.6, false, 0.0},
                                    {critRate, 5.83, false, 4.8},
                                    {critDmg, 46.8, true, 46.8},
                                    {em, 130, true, 138},
                                    {em, 7, false, 0},
                                    {hp, 1750, true, 1794},
                                    {hp, 299, false, 199},
                                    {atk, 0, false, 0}}};
  for (const Case& c : cases) {
    // The rows of the cases before are off again: a fifth row on would be refused.
    for (int row = 0; row < 10; ++row) dialog.switchRow(row, false);
    // Stores the start and switches the row on, whether its field is a real or a whole number.
    dialog.slide(c.row, c.start);
    if (c.row == critRate) state().stat1CRpercent = c.start;  // off the slider's tenths too
    // Uses up the redraws asked for by the switches and the slide, so that redrew() below answers
    // for the large step alone.
    testing::HomeFixture::nextFrame();
    if (c.up)
      dialog.stepUp(c.row, StepSize::large);
    else
      dialog.stepDown(c.row, StepSize::large);
    // Finds the stat by its row in the dialog's order, so one check serves rows of both number
    // types.
    EXPECT_EQ(valueOf(state(), 1, kDialogOrder[static_cast<std::size_t>(c.row)]), c.stored)
        << "row " << c.row << " from " << c.start << (c.up ? " up" : " down");
    EXPECT_TRUE(redrew());
  }
}

TEST_F(SubStatDialog, SliderStoresTenthsRoundedHalfUpAndWholeNumbersTruncated) {
  // 0.25 is exact in binary and so a true half: it has to go up to 0.3, where rounding to even
  // would give 0.2.
  const std::array<std::pair<double, double>, 5> cases{
      {{7.46, 7.5}, {0.25, 0.3}, {1.24, 1.2}, {1.26, 1.3}, {39.0, 39.0}}};
  for (const auto& [position, stored] : cases) {
    dialog.slide(er, position);
    EXPECT_EQ(state().stat1ERpercent, stored) << position;
  }
  // With Energy Recharge above, the slides in this test switch on four rows, just the limit. A
  // slide on a fifth row would be refused and store nothing.
  dialog.slide(em, 37.9);
  EXPECT_EQ(state().stat1EM, 37);
  dialog.slide(hp, 1794);
  EXPECT_EQ(state().stat1hp, 1794);
  dialog.slide(atk, 114);
  EXPECT_EQ(state().stat1atk, 114);
  EXPECT_EQ(text(er), "Energy Recharge%:39.0");
}

TEST_F(SubStatDialog, ASwitchKeepsTheValue) {
  // The slide has already switched the row on, so the next call really switches it off. Only the
  // flag changes, and 5.8 is there again when the row comes back.
  dialog.slide(atkPercent, 5.8);
  dialog.switchRow(atkPercent, false);
  EXPECT_FALSE(state().stat1atkpercentOn);
  dialog.switchRow(atkPercent, true);
  EXPECT_EQ(state().stat1atkpercent, 5.8);
  EXPECT_EQ(text(atkPercent), "ATK%:5.8");
}

// A row set by its arrows or its slider counts: its switch goes on. With four on already nothing
// of the build changes, neither the switch nor the value, and the dialog says why.
TEST_F(SubStatDialog, SettingARowSwitchesItOnWithinTheLimitOfFour) {
  // The action is kept as a function so that each control can be run twice from 2.0, first with
  // room for the row and then with four others on.
  struct Case {
    const char* control;
    std::function<void(SubStatDialogModel&)> set;
    double value;  // from 2.0, where it is allowed
  };
  const Case cases[] = {
      {"step up", [](SubStatDialogModel& d) { d.stepUp(critRate); }, 2.1},
      {"large step up", [](SubStatDialogModel& d) { d.stepUp(critRate, StepSize::large); }, 3.0},
      {"step down", [](SubStatDialogModel& d) { d.stepDown(critRate); }, 1.9},
      {"slide", [](SubStatDialogModel& d) { d.slide(critRate, 3.1); }, 3.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // The case before ends with four rows on, which would make the allowed run a refused one.
    for (int row = 0; row < 10; ++row) dialog.switchRow(row, false);
    state().stat1CRpercent = 2.0;
    // The refusal in the case before left its message, which would fail the check that none is
    // shown.
    fixture.home.messages()->dismiss();
    c.set(dialog);
    EXPECT_TRUE(state().stat1CRpercentOn);
    EXPECT_TRUE(on(critRate));
    EXPECT_EQ(state().stat1CRpercent, c.value);
    EXPECT_FALSE(fixture.home.messages()->shown());

    // Goes off first, or the last of the four rows switched on next would itself be refused.
    dialog.switchRow(critRate, false);
    for (const int row : {atkPercent, hpPercent, defPercent, critDmg}) dialog.switchRow(row, true);
    state().stat1CRpercent = 2.0;
    // Settles the rows and the pending redraw, so that what is compared below can only come from
    // the refused action.
    testing::HomeFixture::nextFrame();
    // The record text is compared as a whole, which also catches a change to a field other than
    // this row's value and switch.
    const std::string before = record::recordText(state());
    const QString shownBefore = text(critRate);
    c.set(dialog);
    EXPECT_EQ(record::recordText(state()), before);
    EXPECT_FALSE(redrew());
    EXPECT_FALSE(on(critRate));
    EXPECT_EQ(text(critRate), shownBefore);
    EXPECT_EQ(fixture.home.messages()->text(),
              "An artifact has four sub-stats at most: switch one off first.");
    EXPECT_EQ(fixture.home.messages()->kind(), MessageKind::error);
  }
}

TEST_F(SubStatDialog, TheMainScreenBehindFollowsEveryChange) {
  dialog.open(4);
  dialog.switchRow(critDmg, true);
  testing::HomeFixture::nextFrame();
  dialog.slide(critDmg, 12.44);
  testing::HomeFixture::nextFrame();
  // Artifacts are numbered from 1 in the dialog but from 0 in the column, so artifact 4 stands at
  // 3. The slide to 12.44 is stored and shown as 12.4.
  EXPECT_EQ(inputs.gear()->column().artifacts.at(3).summary, QStringList{"Critical Damage%:12.4"});
  EXPECT_EQ(fixture.home.labelText(), "12.4");
}

// Unlike an arrow or a slide, a press leaves the switch off; it puts the row's value, here 0, into
// the label and asks for a redraw.
TEST_F(SubStatDialog, PressingARowChangesNothingButRedraws) {
  dialog.pressRow(hp);
  EXPECT_TRUE(redrew());
  EXPECT_EQ(fixture.home.labelText(), "0");
  EXPECT_EQ(countOn(state(), 1), 0);
}

}  // namespace
}  // namespace lumvarro::stats
