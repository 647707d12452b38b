// The stat-entry dialogs' models rest while their dialogs are closed: redraws leave their lists
// alone, and opening builds them from the build as it stands.

#include <gtest/gtest.h>

#include "dialogs/stats/stat_entry_dialogs.h"
#include "engine/tables/characters.h"
#include "home_fixture.h"
#include "qstring_print.h"

namespace lumvarro::stats {
namespace {

class DialogRefresh : public ::testing::Test {
 protected:
  DialogRefresh() { redraw(); }

  void redraw() {
    fixture.home.change();
    testing::HomeFixture::nextFrame();
  }
  // As the drawer does: the redraw takes the character from the theme.
  void switchTo(const char* character) {
    fixture.home.change([&] { fixture.theme.setThemeId(findCharacter(character)->color); });
    testing::HomeFixture::nextFrame();
  }

  testing::HomeFixture fixture;
  StatEntryDialogs dialogs{fixture.home};
};

TEST_F(DialogRefresh, AClosedPickerIsBuiltWhenItOpens) {
  PickerModel& weapons = *dialogs.weaponPicker();
  EXPECT_EQ(weapons.options()->count(), 0);  // never opened: never built

  weapons.open();
  const int bows = weapons.options()->count();
  EXPECT_EQ(bows, 16);
  weapons.dialogClosed();

  switchTo("eula");  // claymores; the closed picker keeps its bows
  EXPECT_EQ(weapons.options()->count(), bows);
  weapons.open();
  EXPECT_EQ(weapons.options()->count(), 11);

  switchTo("ganyu");  // open: it follows the build
  EXPECT_EQ(weapons.options()->count(), bows);
}

TEST_F(DialogRefresh, AChoiceClosesThePickerForTheRedraws) {
  PickerModel& weapons = *dialogs.weaponPicker();
  weapons.open();
  weapons.choose(1);
  testing::HomeFixture::nextFrame();
  switchTo("eula");
  EXPECT_EQ(weapons.options()->count(), 16);
}

TEST_F(DialogRefresh, TheSubStatDialogFollowsTheBuildOnlyWhileOpen) {
  SubStatDialogModel& subStats = *dialogs.subStats();
  subStats.open(1);
  const auto text = [&] { return subStats.rows()->value(0, "text").toString(); };
  EXPECT_EQ(text(), "ATK%:0.0");

  fixture.home.change([&] { fixture.home.state().stat1atkpercent = 5.8; });
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(text(), "ATK%:5.8");

  subStats.dialogClosed();
  fixture.home.change([&] { fixture.home.state().stat1atkpercent = 9.9; });
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(text(), "ATK%:5.8");
  subStats.open(1);
  EXPECT_EQ(text(), "ATK%:9.9");
}

}  // namespace
}  // namespace lumvarro::stats
