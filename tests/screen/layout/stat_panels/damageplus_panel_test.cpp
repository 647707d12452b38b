/*
 * Compares the damage bonus card with worked numbers, one block for each attack type, element or
 * general bonus. Most tests set up a character, weapon or artifact sets in a bare state and call
 * card(s), which also refreshes the engine totals in s, so those are read after the call. Tests
 * that write a total by hand call damageplus::build directly to keep it. The parameterized suite
 * at the end checks each block against its engine total over a list of builds.
 */
#include "screen/layout/stat_panels/damageplus_panel.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "qstring_print.h"
#include "stat_card_checks.h"

namespace lumvarro::layout {
namespace {

using namespace checks;
using material::Swatch;

// The groups in the order the card shows them, with the engine total each one explains.
enum Group {
  // The values index both the card's blocks and kTotals, so a new group needs the same position in
  // all three. physical to dendro must stay next to each other, as the Mistsplitter test loops
  // over that range.
  normal,
  charged,
  plunge,
  physical,
  pyro,
  hydro,
  cryo,
  electro,
  anemo,
  geo,
  dendro,
  skill,
  burst,
  every,
  groupCount
};
// Read as s.*kTotals[g]. A missing entry still compiles and leaves a null member pointer at the
// end, so the list has to grow together with the enum.
constexpr double BuildState::*kTotals[groupCount] = {
    &BuildState::normalDMGbonus,   &BuildState::chargedDMGbonus, &BuildState::plungeDMGbonus,
    &BuildState::physicalDMGbonus, &BuildState::pyroDMGbonus,    &BuildState::hydroDMGbonus,
    &BuildState::cryoDMGbonus,     &BuildState::electroDMGbonus, &BuildState::anemoDMGbonus,
    &BuildState::geoDMGbonus,      &BuildState::dendroDMGbonus,  &BuildState::skillDMGbonus,
    &BuildState::burstDMGbonus,    &BuildState::allDMGbonus};

// card(s) takes s by reference and recomputes its totals. Values set in s before the call are
// inputs; a total written by hand does not outlast it.
class DamageplusTest : public CardTest<damageplus::build> {
 protected:
  StatBlock group(BuildState& s, Group g) const { return card(s).blocks[g]; }
};

TEST_F(DamageplusTest, WithNoBonusTheCardHoldsOnlyItsTitle) {
  BuildState s = bare();
  const StatCard c = card(s);
  EXPECT_EQ(c.title, "Damage Bonus Panel");
  ASSERT_EQ(c.blocks.size(), static_cast<std::size_t>(groupCount));
  // Groups without a bonus stay in the list with both parts hidden, so a Group index is valid
  // whatever the build holds.
  for (const StatBlock& block : c.blocks) {
    EXPECT_FALSE(block.summaryShown) << block.summary.toStdString();
    EXPECT_FALSE(block.rowsShown) << block.summary.toStdString();
    EXPECT_EQ(block.gapAfter, 0);
  }
}

TEST_F(DamageplusTest, RustAloneGivesANegativeChargedGroupWithoutABarAndAGap) {
  BuildState s = bare();
  wear(s, "ganyu", "rust");
  s.rustpassiveOn = true;
  const StatCard c = card(s);
  const StatBlock& chargedGroup = c.blocks[charged];
  EXPECT_TRUE(chargedGroup.summaryShown);
  EXPECT_EQ(chargedGroup.summary, "Charged Attack Damage:-10.0%");
  EXPECT_EQ(firsts(chargedGroup), QStringList{"Rapid Firing"});
  EXPECT_EQ(seconds(chargedGroup), QStringList{"-10"});
  // A negative value is shown as a number only, but the group still counts as shown and so gets
  // its gap of 20.
  EXPECT_TRUE(chargedGroup.rows.bars.empty());
  EXPECT_EQ(chargedGroup.gapAfter, 20);
  EXPECT_EQ(seconds(c.blocks[normal]), QStringList{"40"});  // 10r + 30 at refinement 1
  EXPECT_EQ(c.blocks[normal].rows.bars.at(0).width, 80.0);
}

TEST_F(DamageplusTest, AnEmptyPyroGroupIsLeftOutWhileOtherGroupsKeepTheirSources) {
  // A total of 0 made of +15 and -15: pyro leaves its rows out, hydro lays them out.
  BuildState s = bare();
  wear(s, "ganyu", "amos");
  sets(s, "witch", "heartofdepth");
  s.kazuhatOn = true;
  // Each mastery point gives 0.04 percent: -375 * 0.04 = -15, which cancels the 15 that each
  // two-piece set adds to its own element. Cryo has no such set and stays at -15.
  s.kazuhaem = -375;
  const StatCard c = card(s);
  EXPECT_DOUBLE_EQ(s.pyroDMGbonus, 0.0);
  EXPECT_FALSE(c.blocks[pyro].summaryShown);
  EXPECT_FALSE(c.blocks[pyro].rowsShown);
  EXPECT_TRUE(c.blocks[pyro].rows.legend.empty());
  EXPECT_DOUBLE_EQ(s.hydroDMGbonus, 0.0);
  EXPECT_FALSE(c.blocks[hydro].summaryShown);
  EXPECT_EQ(seconds(c.blocks[hydro]), QStringList({"-15.0", "15"}));
  // The negative team-mate entry keeps its number and has no bar.
  ASSERT_EQ(c.blocks[hydro].rows.bars.size(), 1u);
  EXPECT_EQ(c.blocks[hydro].rows.bars[0].width, 30.0);
  EXPECT_EQ(seconds(c.blocks[cryo]), QStringList{"-15.0"});
  EXPECT_TRUE(c.blocks[cryo].rows.bars.empty());
  EXPECT_TRUE(everyWidthDrawable(c));
}

TEST_F(DamageplusTest, APyroGobletOnAPlainCharacter) {
  BuildState s = bare();
  wear(s, "ganyu", "amos");
  s.artifact4mainstatcat = 6;
  s.gstar = 5;
  s.glv = 20;
  const StatBlock g = group(s, pyro);
  EXPECT_EQ(g.summary, "Pyro Damage:46.6%");
  EXPECT_EQ(firsts(g), QStringList{"goblet"});
  EXPECT_EQ(seconds(g), QStringList{"46.6"});
  EXPECT_EQ(g.rows.legend[0].colour, material::color(Swatch::purple));
  ASSERT_EQ(g.rows.bars.size(), 1u);
  EXPECT_DOUBLE_EQ(g.rows.bars[0].width, 93.2);
}

// The bonus is a quarter of the recharge, up to 75. 202 gives 50.5, printed as 51, where rounding
// half to even would print 50. The bar takes the unrounded value, 2 * 50.5 = 101. 400 would give
// 100 and is cut to 75, so 150 wide.
TEST_F(DamageplusTest, EmblemOfSeveredFateRoundsHalfUpAndCapsAt75) {
  BuildState s = bare();
  s.tsuba4pOn = true;
  s.burstDMGbonus = 1;  // any total but 0 lays the group out
  struct Case {
    double er;
    const char* text;
    double width;
  };
  for (const Case& c :
       {Case{202, "51", 101}, Case{220, "55", 110}, Case{300, "75", 150}, Case{400, "75", 150}}) {
    s.ERtotal = c.er;
    // Built without group(), which would run the engine and replace the hand-set recharge and
    // burst total.
    const StatBlock g = damageplus::build(s, tr_, 10).blocks[burst];
    const auto row = entry(g, "Emblem of Severed Fate");
    ASSERT_TRUE(row) << c.er;
    EXPECT_EQ(row->second, c.text) << c.er;
    EXPECT_DOUBLE_EQ(g.rows.bars.at(0).width, c.width) << c.er;
  }
}

TEST_F(DamageplusTest, MistsplittersEmblemOnlyInTheCharactersElement) {
  BuildState s = bare();
  wear(s, "ayaka", "mistsplitterreforged");
  s.mistsplitterreforgedpassive1On = s.mistsplitterreforgedpassive2On = true;
  s.mistsplitterreforgedstack = 2;
  const StatCard c = card(s);
  // The loop starts at physical, which is no element, as the case where neither entry may appear.
  for (int g = physical; g <= dendro; ++g) {
    const auto edge = entry(c.blocks[g], "Mistsplitter's Edge");
    const auto emblem = entry(c.blocks[g], "Mistsplitter's Emblem");
    EXPECT_EQ(edge.has_value(), g != physical) << g;
    EXPECT_EQ(emblem.has_value(), g == cryo) << g;
    // The EXPECT above does not stop the test, so an empty result must not be read here.
    if (edge) {
      EXPECT_EQ(edge->second, "12");
    }
  }
  EXPECT_EQ(entry(c.blocks[cryo], "Mistsplitter's Emblem")->second, "16");
}

TEST_F(DamageplusTest, WitchTwoPieceWithTheFourPiecesStacks) {
  BuildState s = bare();
  sets(s, "witch", "tenacity");
  EXPECT_EQ(entry(group(s, pyro), "Witch2")->second, "15");
  sets(s, "witch", "witch");
  // The four-piece stacks go into the Witch2 row instead of a row of their own: 15 + 7.5 * 2 =
  // 30.0 at two stacks, 60 wide. Text with a decimal marks the four-piece case, as two pieces
  // alone print 15.
  const char* texts[] = {"15.0", "22.5", "30.0", "37.5"};
  for (int stacks = 0; stacks <= 3; ++stacks) {
    s.witch4pstack = stacks;
    const StatBlock g = group(s, pyro);
    EXPECT_EQ(entry(g, "Witch2")->second, texts[stacks]) << stacks;
    EXPECT_DOUBLE_EQ(g.rows.bars.back().width, 2 * (15 + 7.5 * stacks)) << stacks;
  }
}

TEST_F(DamageplusTest, PaleFlameAndHusk) {
  BuildState s = bare();
  sets(s, "pale", "pale");
  s.pale4pstack = 2;
  EXPECT_EQ(entry(group(s, physical), "Pale2")->second, "50");
  s.pale4pstack = 1;
  EXPECT_EQ(entry(group(s, physical), "Pale2")->second, "25");
  sets(s, "husk", "husk");
  // Without stacks the husk4 row is left out rather than shown as 0; three stacks give 3 * 6 = 18.
  s.husk4pstack = 0;
  EXPECT_FALSE(entry(group(s, geo), "husk4"));
  s.husk4pstack = 3;
  EXPECT_EQ(entry(group(s, geo), "husk4")->second, "18");
}

TEST_F(DamageplusTest, RaidensEnlightenedOne) {
  BuildState s = bare();
  s.character = "raiden";
  s.ERtotal = 250;
  // The recharge above 100 counts at 0.4: (250 - 100) * 0.4 = 60.0. The build is direct so that
  // the hand-set ERtotal stays, and no electro total is needed for the rows to be laid out.
  StatBlock g = damageplus::build(s, tr_, 10).blocks[electro];
  EXPECT_EQ(entry(g, "Enlightened One")->second, "60.0");
  EXPECT_DOUBLE_EQ(g.rows.bars.back().width, 120.0);
  s.character = "keqing";
  g = damageplus::build(s, tr_, 10).blocks[electro];
  EXPECT_FALSE(entry(g, "Enlightened One"));
}

TEST_F(DamageplusTest, CharacterEntriesFollowTheirCharacter) {
  BuildState s = bare();
  wear(s, "ganyu", "amos");
  // Changing the character does not clear these toggles, so the rows have to test the character as
  // well as the toggle.
  s.ayakaamatsumiOn = s.xiaobaneOn = true;  // left on after a change of character
  const StatCard c = card(s);
  EXPECT_FALSE(entry(c.blocks[normal], "Amatsumi Kunitsumi Sanctification"));
  EXPECT_FALSE(entry(c.blocks[charged], "Bane of All Evil"));
  EXPECT_FALSE(entry(c.blocks[every], "Conqueror of Evil"));
}

// The troupe 4-piece's line shows for bow and catalyst users only, as the engine adds it.
TEST_F(DamageplusTest, TroupesDawnlightFollowsTheWeaponType) {
  for (const char* character : {"ganyu", "yae", "itto", "hutao"}) {
    BuildState s = bare();
    s.character = character;
    sets(s, "troupe", "troupe");
    const bool counts = s.character == "ganyu" || s.character == "yae";
    const auto row = entry(group(s, charged), tr_.translate("Troupe's Dawnlight 4 set"));
    ASSERT_EQ(row.has_value(), counts) << character;
    if (row) {
      EXPECT_EQ(row->second, "35");
    }
    // The call to group() has refreshed this total, so the engine and the legend are held to the
    // same weapon rule.
    EXPECT_EQ(s.chargedDMGbonus, counts ? 35.0 : 0.0) << character;
  }
}

TEST_F(DamageplusTest, TighnarisSecondConstellationLeftOnCountsForNoOtherCharacter) {
  BuildState s = bare();
  wear(s, "nahida", "widsith");
  s.tighnaric2On = true;  // left on from Tighnari, whose chip is hidden now
  const StatBlock g = group(s, dendro);
  EXPECT_EQ(s.dendroDMGbonus, 0.0);
  EXPECT_TRUE(seconds(g).isEmpty());
  EXPECT_FALSE(entry(g, "Tighnari(Constellation2)"));
}

TEST_F(DamageplusTest, KagurasVerityAndTheTwoFreedomSworns) {
  BuildState s = bare();
  wear(s, "yae", "kagura");
  for (int stacks = 1; stacks <= 3; ++stacks) {
    s.kagurastack = stacks;
    const StatCard c = card(s);
    EXPECT_EQ(entry(c.blocks[skill], "Kagura's Verity")->second, QString::number(12 * stacks));
    // The general bonus needs the full three stacks, while the skill bonus grows by 12 with each
    // one.
    EXPECT_EQ(entry(c.blocks[every], "Kagura's Verity").has_value(), stacks == 3);
  }

  wear(s, "ganyu", "freedomsworn");  // not a sword, but the rows read only the key
  s.freedomswornbuffOn = true;
  // The team buff has a refinement of its own. It sets the 20 in the three attack groups, while
  // the worn sword gives 10.0 in the general group; the colours tell the two apart.
  s.freedomswornref = 2;
  const StatCard c = card(s);
  for (Group g : {normal, charged, plunge}) {
    const auto row = entry(c.blocks[g], "Freedom-Sworn");
    ASSERT_TRUE(row) << g;
    EXPECT_EQ(row->second, "20");
    EXPECT_EQ(row->colour, material::color(Swatch::blue, 600));
  }
  const auto own = entry(c.blocks[every], "Freedom-Sworn");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->second, "10.0");
  EXPECT_EQ(own->colour, material::color(Swatch::blue));
}

TEST_F(DamageplusTest, ThundersootherUsesItsOwnColour) {
  BuildState s = bare();
  sets(s, "thundersoother", "thundersoother");
  const auto row = entry(group(s, every), "Thundersoother 4 Set");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->colour, QColor(100, 128, 255));
}

class DamageplusEngineTotals : public DamageplusTest,
                               public ::testing::WithParamInterface<EngineBuild> {};

TEST_P(DamageplusEngineTotals, EachGroupAddsUpToItsEngineTotal) {
  BuildState s;
  GetParam().setUp(s);
  const StatCard c = card(s);
  for (int g = 0; g < groupCount; ++g) {
    const double total = s.*kTotals[g];
    EXPECT_NEAR(legendSum(c.blocks[g]), total, 1e-9) << c.blocks[g].summary.toStdString();
    // A negative total shows its summary too, since only 0 hides it. The reaction card differs
    // here and hides negative bonuses.
    EXPECT_EQ(c.blocks[g].summaryShown, total != 0) << g;
  }
  EXPECT_TRUE(everyWidthDrawable(c));
}

INSTANTIATE_TEST_SUITE_P(Builds, DamageplusEngineTotals, ::testing::ValuesIn(engineBuilds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumvarro::layout
