// What the gear column shows: weapon card, set cards and artifact cards, for the default build and
// for values a pasted build can bring.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <utility>

#include "engine/buildcalc/weapon_selection.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/layout/gear_column_model.h"
#include "screen/layout/input_cards.h"
#include "ui/gear/sub_stats.h"

namespace lumvarro::layout {
namespace {

// Checks the text, pictures and selections of the gear column against a build the tests edit in
// place. The earlier tests write fields of the build and call the card builders directly, which
// take the state as it is at that moment, so a card has to be built again after each edit. The
// last two go through InputCards instead: they change the build inside fixture.home.change, let a
// frame pass, then read the gear model and count its signals. Each test gets a new fixture, so
// edits to the build don't carry over to the next one.
class GearColumnTest : public ::testing::Test {
 protected:
  // Returns a reference, so a write through it lands in the same build that cards() and summary()
  // read.
  BuildState& state() { return fixture.home.state(); }
  std::vector<ArtifactCard> cards() { return buildArtifactCards(state(), fixture.translator); }
  QStringList summary(int slot) { return subStatSummary(state(), fixture.translator, slot); }

  testing::HomeFixture fixture;
};

TEST_F(GearColumnTest, DefaultBuildShowsFixedAndChosenMainStatsAndTheHintOnEverySummary) {
  const std::vector<ArtifactCard> all = cards();
  // Stops the test on a wrong count, because the checks below index the vector up to 4.
  ASSERT_EQ(all.size(), 5u);
  const QStringList titles{"Flower:", "Plume:", "Sands:", "Goblet:", "Circlet:"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Slots count from 1 and the vector from 0, so all[0] is slot 1 and all[4] is slot 5.
    EXPECT_EQ(all[i].slot, static_cast<int>(i) + 1);
    EXPECT_EQ(all[i].title, titles[static_cast<qsizetype>(i)]);
    EXPECT_EQ(all[i].sliders.at(0).caption, "Star: 5");
    EXPECT_EQ(all[i].sliders.at(1).caption, "Lv: 20");
    EXPECT_EQ(all[i].summary, QStringList{"Please click to set stats"});
    EXPECT_FALSE(all[i].icon.source.isEmpty());
  }
  EXPECT_EQ(all[0].fixedMainStat, "HP");
  EXPECT_EQ(all[1].fixedMainStat, "ATK");
  EXPECT_TRUE(all[0].mainStatItems.empty());

  // Sands on ATK % (code 2), goblet on Cryo Damage % (8), circlet on Critical Damage % (6).
  EXPECT_EQ(all[2].mainStatItems.size(), 5u);
  // mainStatIndex is a position in mainStatItems, not the stored code. The code travels in the
  // item's value, as the goblet check on 8 shows.
  EXPECT_EQ(all[2].mainStatItems.at(all[2].mainStatIndex).text, "ATK%");
  EXPECT_EQ(all[2].mainStatItems.at(3).text, "Elemental Mastery");
  EXPECT_EQ(all[2].mainStatItems.at(4).text, "Energy Recharge%");
  EXPECT_EQ(all[3].mainStatItems.size(), 12u);
  EXPECT_EQ(all[3].mainStatItems.at(all[3].mainStatIndex).text, "Cryo Damage%");
  EXPECT_EQ(all[3].mainStatItems.at(all[3].mainStatIndex).value, 8);
  EXPECT_EQ(all[3].mainStatItems.at(11).text, "Dendro Damage%");
  EXPECT_EQ(all[4].mainStatItems.size(), 7u);
  EXPECT_EQ(all[4].mainStatItems.at(all[4].mainStatIndex).text, "Critical Damage%");
  EXPECT_EQ(all[4].mainStatItems.at(6).text, "Healing Bonus%");
  // The handler name carries the slot number, 5, and not the vector index 4.
  EXPECT_EQ(all[4].mainStatHandler, "setArtifact5mainstatcat");
}

TEST_F(GearColumnTest, SummaryKeepsTheFixedOrderWhateverOrderTheStatsWereSwitchedOn) {
  // Only values are set here; the flags follow in the loop. Elemental mastery stays at 0 to show
  // that a stat is listed because it is switched on, not because its value is above zero.
  state().stat2def = 23;
  state().stat2CRpercent = 3.9;
  state().stat2atkpercent = 10.0;
  state().stat2EM = 0;
  // The stats are switched on as DEF, critical rate, ATK%, mastery, which differs from the
  // expected order, so a summary that followed the switching order would fail.
  for (const stats::SubStat stat : {stats::SubStat::def, stats::SubStat::critRate,
                                    stats::SubStat::atkPercent, stats::SubStat::em})
    ASSERT_TRUE(stats::switchSubStat(state(), 2, stat, true));
  EXPECT_EQ(summary(2),
            (QStringList{"ATK%:10.0", "Critical Rate%:3.9", "Elemental Mastery:0", "DEF:23"}));
  EXPECT_EQ(summary(1), QStringList{"Please click to set stats"});
}

TEST_F(GearColumnTest, PastedBuildWithMoreFlagsShowsEveryLineAndAllDigits) {
  // The flags are written straight into the state, without switchSubStat, so five lines can be on
  // at once.
  state().stat5hppercentOn = true;
  state().stat5hppercent = 0.0;
  state().stat5atkOn = true;
  state().stat5atk = 19;
  state().stat5hpOn = true;
  state().stat5hp = 299;
  state().stat5CDpercentOn = true;
  state().stat5CDpercent = 12.345;
  state().stat5ERpercentOn = true;
  state().stat5ERpercent = 5.2;
  // A percentage keeps at least one decimal, so 0.0 stays "0.0", and it isn't rounded to one, so
  // 12.345 keeps three. Flat stats such as 19 have no decimals.
  EXPECT_EQ(summary(5), (QStringList{"HP%:0.0", "Critical Damage%:12.345", "Energy Recharge%:5.2",
                                     "ATK:19", "HP:299"}));
}

TEST_F(GearColumnTest, MainStatCodeOutsideTheListShowsNoSelectionAndKeepsTheStoredCode) {
  state().artifact3mainstatcat = 9;  // sands know 1..5
  state().artifact4mainstatcat = 0;
  state().artifact5mainstatcat = -3;
  const std::vector<ArtifactCard> all = cards();
  // An index of -1 means no item is selected. Too high a code, zero and a negative code all end
  // there instead of being moved to the nearest valid item.
  EXPECT_EQ(all[2].mainStatIndex, -1);
  EXPECT_EQ(all[3].mainStatIndex, -1);
  EXPECT_EQ(all[4].mainStatIndex, -1);
  // Building the cards must only read the build; replacing the unknown code with a valid one would
  // lose what was pasted.
  EXPECT_EQ(state().artifact3mainstatcat, 9);
  EXPECT_EQ(state().artifact5mainstatcat, -3);
}

TEST_F(GearColumnTest, WeaponCardShowsTheTypePictureTheNameAndAPlaceholderForAnUnknownKey) {
  WeaponCard card = buildWeaponCard(state(), fixture.translator);
  EXPECT_EQ(card.name, "Amos' Bow");
  EXPECT_TRUE(card.picture.source.endsWith("images/weapons/bow.svg"));
  EXPECT_EQ(card.sliders.at(0).caption, "Lv: 80");

  buildcalc::weaponstatcontrol(state(), "catalyst");
  card = buildWeaponCard(state(), fixture.translator);
  EXPECT_EQ(card.name, "Custom");
  EXPECT_TRUE(card.picture.source.endsWith("images/weapons/catalyst.svg"));

  // The weapon type is still catalyst from the step above, yet an unknown key gets the placeholder
  // and not the type's picture. The key itself serves as the name.
  state().weapon = "no such weapon";
  card = buildWeaponCard(state(), fixture.translator);
  EXPECT_EQ(card.name, "no such weapon");
  EXPECT_TRUE(card.picture.source.endsWith("images/placeholder.svg"));
}

TEST_F(GearColumnTest, SetCardsShowBothSetsAndAPlaceholderForAnUnknownKey) {
  state().artifactAselect = "witch";
  state().artifactBselect = "someday";
  const std::array<SetCard, 2> sets = buildSetCards(state(), fixture.translator);
  EXPECT_EQ(sets[0].side, "A");
  EXPECT_EQ(sets[0].name, "Crimson Witch of Flames");
  EXPECT_EQ(sets[0].caption, "2 set");
  EXPECT_TRUE(sets[0].picture.source.endsWith("images/sets/witch.svg"));
  EXPECT_EQ(sets[1].name, "someday");
  EXPECT_TRUE(sets[1].picture.source.endsWith("images/placeholder.svg"));
}

TEST_F(GearColumnTest, EveryRedrawRefreshesTheColumnFromTheBuild) {
  // InputCards has to exist before the change, since the test is about an existing column
  // following the build.
  InputCards inputs(fixture.home);
  fixture.home.change([&] {
    state().stat1CRpercentOn = true;
    state().stat1CRpercent = 7.8;
  });
  // The checks wait for a frame to pass, so that the redraw for the change has taken place.
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(inputs.gear()->column().artifacts.at(0).summary, QStringList{"Critical Rate%:7.8"});
  EXPECT_EQ(inputs.gear()->artifacts()->value(0, "summary").toString(), "Critical Rate%:7.8");
}

// The weapon's picture and name are each told only when they changed: another language renames
// the weapon and leaves its picture, an artifact's change leaves both, another weapon type both.
TEST_F(GearColumnTest, TheWeaponsPictureAndNameAreToldOnlyWhenTheyChange) {
  InputCards inputs(fixture.home);
  GearColumnModel* gear = inputs.gear();
  // One change and one frame run before the spies are attached, so that the first filling of the
  // column isn't counted.
  fixture.home.change();
  testing::HomeFixture::nextFrame();
  QSignalSpy picture(gear, &GearColumnModel::weaponPictureChanged);
  QSignalSpy name(gear, &GearColumnModel::weaponNameChanged);
  using Told = std::pair<qsizetype, qsizetype>;  // pictures told, names told
  // The spies are never cleared, so the counts add up over the test: (0, 0), then (0, 1), then (1,
  // 2).
  const auto told = [&] { return Told{picture.count(), name.count()}; };

  fixture.home.change([&] { state().stat1CRpercentOn = !state().stat1CRpercentOn; });
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(told(), Told(0, 0));

  fixture.translator.setLanguage(QStringLiteral("ja"));
  // The empty change edits nothing in the build; it asks for a redraw so that the column picks up
  // the new language.
  fixture.home.change();
  testing::HomeFixture::nextFrame();
  EXPECT_EQ(told(), Told(0, 1));
  EXPECT_EQ(gear->weaponName(), gear->column().weapon.name);

  fixture.home.change([&] { buildcalc::weaponstatcontrol(state(), "catalyst"); });
  testing::HomeFixture::nextFrame();
  // The new weapon type adds one to each count: pictures go from 0 to 1 and names from 1 to 2.
  EXPECT_EQ(told(), Told(1, 2));
  EXPECT_TRUE(gear->weaponPicture().value("source").toString().endsWith("catalyst.svg"));
}

}  // namespace
}  // namespace lumvarro::layout
