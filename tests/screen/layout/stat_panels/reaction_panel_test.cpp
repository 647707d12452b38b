/*
 * Checks the reaction card: an Elemental Mastery block first, then one block per reaction with its
 * bonus over the base multiplier. Tests set sources in a bare state and call card(s), which also
 * recomputes the engine figures in s, so expected values taken from s are read after that call.
 * Mastery bars follow the stat scale passed to the build, while reaction bars keep a fixed 0.4 per
 * percent. The parameterized suite at the end compares each legend's sum with the engine over a
 * list of builds.
 */
#include "screen/layout/stat_panels/reaction_panel.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "qstring_print.h"
#include "stat_card_checks.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout {
namespace {

using namespace checks;
using material::Swatch;

constexpr int kMastery = 0;

// The reaction groups in the card's order (after the Elemental Mastery block) and their
// multipliers.
enum Reaction {
  // Starts at 1 because block 0 is Elemental Mastery, so a value indexes the card's blocks
  // directly. end is one past the last reaction and so equals the number of blocks, 14.
  vaporize = 1,
  melt,
  aggravate,
  spread,
  superconduct,
  overloaded,
  bloom,
  hyperbloom,
  burgeon,
  electroCharged,
  shattered,
  swirl,
  burning,
  end
};
// Indexed by Reaction, with a null entry in the mastery place; loops must start at vaporize so as
// not to read through it. The array takes its size from the list, so the compiler does not notice
// a missing reaction.
constexpr double BuildState::*kMultipliers[] = {
    nullptr,
    &BuildState::vaporizebonus,
    &BuildState::meltbonus,
    &BuildState::aggravatebonus,
    &BuildState::spreadbonus,
    &BuildState::superconductbonus,
    &BuildState::overloadedbonus,
    &BuildState::bloombonus,
    &BuildState::hyperbloombonus,
    &BuildState::burgeonbonus,
    &BuildState::electrochargedbonus,
    &BuildState::shatteredbonus,
    &BuildState::swirlbonus,
    &BuildState::burningbonus,
};

using ReactionPanelTest = CardTest<reactionpanel::build>;

TEST_F(ReactionPanelTest, WithoutMasteryOrReactionSetsNoGroupHasATitleOrRows) {
  BuildState s = bare();
  const StatCard c = card(s);
  EXPECT_EQ(c.title, "Reaction Panel");
  ASSERT_EQ(c.blocks.size(), static_cast<std::size_t>(end));
  // The mastery line is there even at zero. Its base prints as a whole number, the other two parts
  // with one decimal.
  EXPECT_EQ(c.blocks[kMastery].summary, "Elemental Mastery:0 + 0.0 = 0.0");
  EXPECT_FALSE(c.blocks[kMastery].rowsShown);
  for (int g = vaporize; g < end; ++g) {
    EXPECT_FALSE(c.blocks[g].summaryShown) << g;
    EXPECT_FALSE(c.blocks[g].rowsShown) << g;
  }
}

TEST_F(ReactionPanelTest, TheMasteryLineAndTheVaporizeShare) {
  BuildState s = bare();
  s.stat1EMOn = s.stat2EMOn = true;
  s.stat1EM = 96;
  s.stat2EM = 91;
  StatCard c = card(s);
  EXPECT_EQ(c.blocks[kMastery].summary, "Elemental Mastery:0 + 187.0 = 187.0");
  EXPECT_EQ(seconds(c.blocks[kMastery]), QStringList({"96", "91"}));
  EXPECT_DOUBLE_EQ(c.blocks[kMastery].rows.bars[0].width, 96.0 / 7);

  // v refers into c, which is assigned a new card further down; after that the block has to be
  // taken from c again.
  const StatBlock& v = c.blocks[vaporize];
  // amplifyingEMbonus is a fraction, filled in by card(s) above. Taking the expected value from
  // the engine keeps its mastery formula out of the test.
  const double share = 100 * s.amplifyingEMbonus;
  EXPECT_TRUE(v.summaryShown);
  EXPECT_EQ(v.summary,
            "Vaporize Damage Bonus:" +
                QString::fromStdString(lumvarro::numbertext::oneDecimal(s.vaporizebonus - 100)) +
                "%");
  EXPECT_EQ(firsts(v), QStringList{"EM"});
  EXPECT_EQ(seconds(v),
            QStringList{QString::fromStdString(lumvarro::numbertext::oneDecimal(share))});
  EXPECT_EQ(v.rows.legend[0].colour, material::color(Swatch::amber, 400));
  EXPECT_DOUBLE_EQ(v.rows.bars[0].width, 0.4 * share);

  // The bars of Elemental Mastery follow the stat scale; the reaction bars do not.
  c = reactionpanel::build(s, tr_, 5);
  // Half the scale halves the bar: 96 / 7 is about 13.7 at scale 10 and 6.9 at 5.
  EXPECT_DOUBLE_EQ(c.blocks[kMastery].rows.bars[0].width, 96.0 / 7 / 2);
  EXPECT_DOUBLE_EQ(c.blocks[vaporize].rows.bars[0].width, 0.4 * share);
}

TEST_F(ReactionPanelTest, WitchAndThunderbirdEnterTheirReactions) {
  BuildState s = bare();
  sets(s, "witch", "witch");
  StatCard c = card(s);
  const QString witch = "Crimson Witch of Flames 4 Set";
  for (int g = vaporize; g < end; ++g) {
    const auto row = entry(c.blocks[g], witch);
    // The set gives 15 to the two amplifying reactions and 40 to three others. At 0.4 per percent
    // the bars are 6 and 16 wide.
    const bool fifteen = g == vaporize || g == melt;
    const bool forty = g == overloaded || g == burgeon || g == burning;
    ASSERT_EQ(row.has_value(), fifteen || forty) << g;
    if (!row) continue;
    EXPECT_EQ(row->second, fifteen ? "15" : "40") << g;
    EXPECT_DOUBLE_EQ(c.blocks[g].rows.bars.back().width, fifteen ? 6.0 : 16.0) << g;
    EXPECT_TRUE(c.blocks[g].summaryShown) << g;
  }
  EXPECT_FALSE(c.blocks[swirl].summaryShown);  // swirl has its own multiplier

  sets(s, "thunderbird", "thunderbird");
  c = card(s);
  const QString thunderbird = "Thundering Fury 4 Set";
  EXPECT_EQ(entry(c.blocks[aggravate], thunderbird)->second, "20");
  for (Reaction g : {superconduct, overloaded, hyperbloom, electroCharged})
    EXPECT_EQ(entry(c.blocks[g], thunderbird)->second, "40") << g;
  for (Reaction g : {vaporize, melt, spread, bloom, burgeon, shattered, swirl, burning})
    EXPECT_FALSE(entry(c.blocks[g], thunderbird)) << g;
}

TEST_F(ReactionPanelTest, FlowerFourPieceAtFourStacks) {
  BuildState s = bare();
  sets(s, "flower", "flower");
  s.flower4pstack = 4;
  const StatCard c = card(s);
  // The 80 here is a percentage from the four-piece at four stacks. The 80 in the mastery block
  // below is the two-piece's mastery points, under its own name.
  for (Reaction g : {bloom, hyperbloom, burgeon}) {
    EXPECT_EQ(entry(c.blocks[g], "Flower4")->second, "80") << g;
    EXPECT_DOUBLE_EQ(c.blocks[g].rows.bars.back().width, 32.0) << g;
  }
  EXPECT_FALSE(entry(c.blocks[burning], "Flower4"));
  EXPECT_EQ(entry(c.blocks[kMastery], "Flower2")->second, "80");
}

TEST_F(ReactionPanelTest, ViridescentFourPieceRaisesSwirlOnly) {
  BuildState s = bare();
  sets(s, "viridescent", "viridescent");
  const StatCard c = card(s);
  EXPECT_EQ(entry(c.blocks[swirl], "VV4")->second, "60");
  EXPECT_TRUE(c.blocks[swirl].summaryShown);
  for (int g = vaporize; g < end; ++g) {
    if (g != swirl) {
      EXPECT_FALSE(entry(c.blocks[g], "VV4")) << g;
    }
  }
}

TEST_F(ReactionPanelTest, ElegyForTheEndsOwnMasteryBesideItsTeamBuff) {
  BuildState s = bare();
  wear(s, "ganyu", "elegyfortheend", 4);
  s.elegyfortheendbuffOn = true;
  s.elegyfortheendref = 2;
  const StatCard c = card(s);
  // Two separate sources: the worn bow at refinement 4 gives 105, the team buff at
  // elegyfortheendref 2 gives 125. Both count, 105 + 125 = 230.
  EXPECT_EQ(entry(c.blocks[kMastery], "The Parting Refrain")->second, "105");
  EXPECT_EQ(entry(c.blocks[kMastery], "Elegy for the End")->second, "125");
  EXPECT_EQ(s.EMtotal, 230);
  EXPECT_NEAR(legendSum(c.blocks[kMastery]), s.EMtotal, 1e-9);
}

TEST_F(ReactionPanelTest, DendroResonanceAndGildedDreams) {
  BuildState s = bare();
  s.dendro2On = true;
  struct Case {
    bool first;
    bool second;
    const char* text;
  };
  for (const Case& c : {Case{false, false, "50"}, Case{true, false, "70"}, Case{false, true, "80"},
                        Case{true, true, "100"}}) {
    s.dendro2p1On = c.first;
    s.dendro2p2On = c.second;
    // The base is 50, the first toggle adds 20 and the second 30, so both give 100. card(s) has to
    // run here before EMtotal is read below, and with no other source the total equals the row.
    EXPECT_EQ(entry(card(s).blocks[kMastery], "2 Dendro")->second, c.text);
    EXPECT_EQ(s.EMtotal, QString(c.text).toInt());
  }

  s = bare();
  sets(s, "glideddream", "glideddream");
  // The count works in reverse: 0 gives the full 150 and 3 gives 0, which still has its row.
  s.glideddream4pstack = 0;
  EXPECT_EQ(entry(card(s).blocks[kMastery], "Gilded4")->second, "150");
  s.glideddream4pstack = 3;
  EXPECT_EQ(entry(card(s).blocks[kMastery], "Gilded4")->second, "0");
  EXPECT_EQ(entry(card(s).blocks[kMastery], "Gilded2")->second, "80");
}

TEST_F(ReactionPanelTest, KeyOfKhajNisutSharesAreWholeNumbers) {
  BuildState s = bare();
  wear(s, "nilou", "khaj");
  s.khajstack = 3;
  s.khajpassiveOn = true;
  const StatCard c = card(s);
  const QString name = tr_.translate("Key of Khaj-Nisut");
  const auto first = entry(c.blocks[kMastery], name + "1");
  const auto second = entry(c.blocks[kMastery], name + "2");
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Each share is rounded by itself. With 30000 HP, three stacks give 30000 * 0.12 * 3 / 100 = 108
  // and the passive 30000 * 0.20 / 100 = 60. If the rows were not rounded like the engine's
  // shares, the legend would miss the total.
  EXPECT_EQ(first->second, QString::number(std::lround(s.hptotal * 0.12 * 3 / 100)));
  EXPECT_EQ(second->second, QString::number(std::lround(s.hptotal * 0.20 / 100)));
  EXPECT_NEAR(legendSum(c.blocks[kMastery]), s.EMtotal, 1e-9);
}

TEST_F(ReactionPanelTest, ANegativeTeamMateMasteryShowsItsNumberAndDrawsNothing) {
  BuildState s = bare();
  wear(s, "nahida", "widsith");
  s.nahidaillusoryheartOn = s.nahidacompassionOn = true;
  // With this off, the share is a quarter of nahidapartyhighestEM: -800 / 4 = -200.
  s.nahidaownEMOn = false;
  s.nahidapartyhighestEM = -800;  // from a pasted record
  const StatCard c = card(s);
  const auto row = entry(c.blocks[kMastery], "Compassion Illuminated");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "-200");
  EXPECT_EQ(drawn(c.blocks[kMastery].rows.bars.back()), 0.0);
  EXPECT_NEAR(legendSum(c.blocks[kMastery]), s.EMtotal, 1e-9);
  // A negative total Elemental Mastery gives negative shares: numbers, no bars.
  ASSERT_LT(s.EMtotal, 0);
  // A negative reaction share has no bar in the list, whereas the negative mastery entry above
  // keeps one that draws nothing.
  EXPECT_TRUE(c.blocks[vaporize].rows.bars.empty());
  EXPECT_EQ(c.blocks[vaporize].rows.legend.size(), 1u);
  EXPECT_TRUE(everyWidthDrawable(c));
}

// "Elemental Mastery:<base> + <bonus> = <total>": the bonus holds the shared Elemental Mastery of
// "Compassion Illuminated", so the two parts add up to the total, with the share on or off.
TEST_F(ReactionPanelTest, TheMasteryLinesPartsAddUpWithNahidasShare) {
  for (const bool sharing : {true, false}) {
    BuildState s = bare();
    wear(s, "nahida", "widsith");
    s.nahidaillusoryheartOn = s.nahidacompassionOn = sharing;
    s.nahidaownEMOn = false;
    s.nahidapartyhighestEM = 327;
    const StatCard c = card(s);
    // 327 / 4 = 81.75, rounded to the whole number 82.
    EXPECT_EQ(s.EMshare, sharing ? 82 : 0);
    const int bonus = s.EMtotal - s.EMbase;  // the parts the line shows must add up
    // "%2.0" is the marker %2 followed by a plain ".0", not a precision; it fits because the
    // mastery figures are integers.
    EXPECT_EQ(c.blocks[kMastery].summary, QStringLiteral("Elemental Mastery:%1 + %2.0 = %3.0")
                                              .arg(s.EMbase)
                                              .arg(bonus)
                                              .arg(s.EMtotal));
    EXPECT_NEAR(legendSum(c.blocks[kMastery]), s.EMtotal, 1e-9);
  }
}

class ReactionPanelEngineTotals : public ReactionPanelTest,
                                  public ::testing::WithParamInterface<EngineBuild> {};

TEST_P(ReactionPanelEngineTotals, TheLegendsAddUpToTheEngineFigures) {
  BuildState s;
  GetParam().setUp(s);
  const StatCard c = card(s);
  EXPECT_NEAR(legendSum(c.blocks[kMastery]), s.EMtotal, 1e-9);
  for (int g = vaporize; g < end; ++g) {
    // The multipliers rest at 100, so 100 means no bonus. The title shows only above that, so a
    // build with negative mastery would list its shares without a title.
    const double bonus = s.*kMultipliers[g] - 100;
    EXPECT_NEAR(legendSum(c.blocks[g]), bonus, 1e-9) << c.blocks[g].summary.toStdString();
    EXPECT_EQ(c.blocks[g].summaryShown, bonus > 0) << g;
  }
  EXPECT_TRUE(everyWidthDrawable(c));
}

// The names become part of the test names, so a failure tells which build broke.
INSTANTIATE_TEST_SUITE_P(Builds, ReactionPanelEngineTotals, ::testing::ValuesIn(engineBuilds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumvarro::layout
