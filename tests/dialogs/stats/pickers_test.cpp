// The weapon picker and the two set pickers: what they offer and what a choice does.

#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/stats/picker_model.h"
#include "dialogs/stats/stat_entry_dialogs.h"
#include "engine/tables/weapon_list.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/layout/input_cards.h"
#include "ui/gear/weapon_options.h"

namespace lumvarro::stats {
namespace {

// The tests work on one home that the input cards and the dialogs share, so a choice made in a
// dialog can be read back from the build, the label and the gear card. What a picker offers is
// mostly checked on a Picker built straight from the state; what a choice does is checked by
// opening a PickerModel, choosing by index, and letting a frame pass where the result comes from
// the redraw.
class Pickers : public ::testing::Test {
 protected:
  // The first redraw equips the character's own weapon; choices come after it.
  Pickers() {
    // The change only asks for a redraw, and nextFrame() lets it run. Left pending, it would equip
    // the character's own weapon over the choice a test has made.
    fixture.home.change();
    testing::HomeFixture::nextFrame();
  }

  BuildState& state() { return fixture.home.state(); }
  // Writes the character without asking for a redraw, so the state's weapon still belongs to the
  // character before.
  Picker weaponsFor(const char* character) {
    state().character = character;
    return buildWeaponPicker(state(), fixture.translator);
  }
  static QStringList keys(const Picker& picker) {
    QStringList list;
    for (const PickerOption& option : picker.options) list << option.key;
    return list;
  }

  // Declared first, and so destroyed last, because the two members below are built on its home.
  testing::HomeFixture fixture;
  InputCards inputs{fixture.home};
  StatEntryDialogs dialogs{fixture.home};
};

TEST_F(Pickers, WeaponPickerOffersTheCharactersWeaponTypeWithCustomLast) {
  Picker ganyu = weaponsFor("ganyu");
  EXPECT_EQ(ganyu.title, "Select Weapon:");
  // An assertion that ends the test, since front(), back() and at() below need a filled list.
  ASSERT_EQ(ganyu.options.size(), 16u);
  EXPECT_EQ(ganyu.options.front().name, "Amos' Bow");
  EXPECT_EQ(ganyu.options.back().name, "Custom");
  EXPECT_EQ(ganyu.options.back().key, "bow");
  // The name holds a typographic apostrophe, unlike the plain one in Amos' Bow, and must match
  // exactly.
  EXPECT_EQ(ganyu.options.at(3).name, QString::fromUtf8("Hunter’s Path"));

  Picker yae = weaponsFor("yae");
  ASSERT_EQ(yae.options.size(), 14u);
  // "atfd" is its own name key: the language table names it.
  EXPECT_EQ(yae.options.at(1).name, "A Thousand Floating Dreams");
  EXPECT_EQ(yae.options.back().key, "catalyst");

  EXPECT_EQ(weaponsFor("eula").options.size(), 11u);
  EXPECT_EQ(weaponsFor("raiden").options.size(), 15u);
  EXPECT_EQ(weaponsFor("ayaka").options.size(), 15u);

  Picker diy = weaponsFor("diy");
  // Every type at once: 16 + 14 + 11 + 15 + 15 = 71, the sum of the five lists above.
  ASSERT_EQ(diy.options.size(), 71u);
  EXPECT_EQ(diy.options.front().key, "amos");
  EXPECT_EQ(diy.options.back().key, "catalyst");
  EXPECT_EQ(keys(diy).count("bow") + keys(diy).count("sword") + keys(diy).count("claymore") +
                keys(diy).count("polearm"),
            4);
}

// Each option is looked up in the engine's list by its key; the equal counts at the end then show,
// as long as keys are unique, that no engine weapon is left out.
TEST_F(Pickers, WeaponOptionsAreTheEngineWeaponsPlusOneCustomPerType) {
  std::size_t weapons = 0;
  for (const WeaponOption& option : weaponOptions()) {
    if (option.name == kCustomWeaponName) {
      EXPECT_EQ(option.key, option.type);
      continue;
    }
    ++weapons;
    const auto entries = weaponList();
    const auto entry = std::ranges::find(entries, option.key, &WeaponListEntry::key);
    // Ends the test before a missing entry would be dereferenced.
    ASSERT_NE(entry, entries.end()) << option.key;
    EXPECT_EQ(entry->label, option.name) << option.key;
    EXPECT_EQ(toText(entry->type), option.type) << option.key;
  }
  EXPECT_EQ(weapons, weaponList().size());
  // The fixed number makes a weapon added to both tables show up here too; the list sizes in the
  // other tests then change with it.
  EXPECT_EQ(weapons, 66u);
}

TEST_F(Pickers, EveryWeaponKeyOfThePictureTableHasAPicture) {
  for (const WeaponOption& option : weaponOptions()) EXPECT_FALSE(weaponImage(option.key).empty());
  for (const char* bow : {"alleyhunter", "blackcliffwarbow", "compoundbow", "windblumeode",
                          "sharpshooteroath", "recurvebow", "messenger", "ebonybow"})
    EXPECT_EQ(weaponImage(bow), "images/weapons/bow.svg") << bow;
  // An unknown key gives an empty path, which is what makes the check for a filled path above tell
  // something.
  EXPECT_TRUE(weaponImage("unknown").empty());
}

TEST_F(Pickers, ChoosingCustomGivesBaseAtkZeroAndRedrawsWithUser1) {
  PickerModel& picker = *dialogs.weaponPicker();
  picker.open();
  // Taken just before the choice, so that the difference below counts the choice's redraw.
  const int before = fixture.home.redrawCount();
  picker.choose(picker.options()->count() - 1);
  EXPECT_EQ(state().weapon, "bow");
  // Read before the frame: the choice itself sets the label, while the base ATK is checked after
  // the redraw.
  EXPECT_EQ(fixture.home.labelText(), "user1");
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(fixture.home.redrawCount(), before + 1);
  EXPECT_EQ(state().weaponatkbase, 0);
  EXPECT_EQ(inputs.gear()->weaponName(), "Custom");
}

TEST_F(Pickers, ChoosingAWeaponChangesTheTotals) {
  // Already computed for the character's own weapon, because the constructor let a redraw run.
  const double atkBefore = state().atktotal;
  PickerModel& picker = *dialogs.weaponPicker();
  picker.open();
  picker.choose(1);  // Skyward Harp
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(state().weapon, "skywardharp");
  EXPECT_NE(state().atktotal, atkBefore);
  EXPECT_EQ(inputs.gear()->weaponName(), "Skyward Harp");
}

TEST_F(Pickers, SetPickersOfferTheSame25SetsToEveryCharacter) {
  const Picker a = buildSetPicker(fixture.translator, "A");
  const Picker b = buildSetPicker(fixture.translator, "B");
  EXPECT_EQ(a.title, "Select Artifact 2-Set A:");
  EXPECT_EQ(b.title, "Select Artifact 2-Set B:");
  ASSERT_EQ(a.options.size(), 25u);
  EXPECT_EQ(keys(a), keys(b));
  EXPECT_EQ(a.options.front().name, "Blizzard Strayer");
  // Positions matter as well as contents, since a choice is made by index.
  EXPECT_EQ(a.options.at(8).key, "tsuba");
  EXPECT_EQ(a.options.at(21).key, "glideddream");
  EXPECT_EQ(a.options.back().name, "Flower of Paradise Lost");
  for (const char* character : {"ganyu", "diy", "nahida"}) {
    state().character = character;
    dialogs.setPickerA()->open();
    EXPECT_EQ(dialogs.setPickerA()->picker().options.size(), 25u) << character;
  }
}

TEST_F(Pickers, ChoosingOnOneSideTheOtherSidesSetMakesBothHoldIt) {
  // The sides go from witch and blizzard to blizzard on both, which turns the 4-piece flag on,
  // then to blizzard and witch, which turns it off. No frame runs in between, so the choice itself
  // keeps the flag up to date.
  state().artifactAselect = "witch";
  state().artifactBselect = "blizzard";
  dialogs.setPickerA()->open();
  dialogs.setPickerA()->choose(0);  // Blizzard Strayer
  EXPECT_EQ(state().artifactAselect, "blizzard");
  EXPECT_TRUE(state().blizzard4pOn);
  EXPECT_EQ(fixture.home.labelText(), "user1");
  dialogs.setPickerB()->open();
  dialogs.setPickerB()->choose(9);  // Crimson Witch of Flames
  EXPECT_EQ(state().artifactBselect, "witch");
  EXPECT_FALSE(state().blizzard4pOn);
}

// One index is past the end of the 16 bows and one is below zero. The empty label shows that
// neither was taken for a choice, which would have written user1.
TEST_F(Pickers, AChoiceOutsideTheListChangesNothing) {
  dialogs.weaponPicker()->open();
  dialogs.weaponPicker()->choose(99);
  dialogs.weaponPicker()->choose(-1);
  EXPECT_EQ(state().weapon, "amos");
  EXPECT_TRUE(fixture.home.labelText().isEmpty());
}

}  // namespace
}  // namespace lumvarro::stats
