/*
 * Builds crit cards from small hand-set states and compares their title, summary lines, legend
 * rows and bars with worked numbers. A test starts from bare(), sets the inputs it needs and lets
 * critpanel::build turn them into a StatCard, whose blocks are picked by the indexes in critpanel.
 * Building a card leaves the state as it is, so a test that reads totals runs buildcalc first or
 * writes them by hand. The parameterized suite at the end compares legend sums with the engine's
 * totals.
 */
#include "screen/layout/stat_panels/crit_panel.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "qstring_print.h"
#include "stat_card_checks.h"

namespace lumvarro::layout {
namespace {

using namespace checks;
using material::Swatch;

// Each helper builds a new card, so a change to s shows in the next call. At the scale of 10 a bar
// is two units wide per percent: the character's 5.0 gives 10.0.
class CritPanelTest : public ::testing::Test {
 protected:
  StatCard card(const BuildState& s) const { return critpanel::build(s, tr_, 10); }
  StatBlock rate(const BuildState& s) const { return card(s).blocks[critpanel::critRate]; }
  StatBlock dmg(const BuildState& s) const { return card(s).blocks[critpanel::critDmg]; }

  Translator tr_;
};

TEST_F(CritPanelTest, ABareBuildShowsTheCharacterAlone) {
  BuildState s = bare();
  buildcalc::buildcalc(s);
  const StatCard c = card(s);
  EXPECT_EQ(c.title, "Crit Panel");
  const StatBlock& r = c.blocks[critpanel::critRate];
  EXPECT_EQ(r.summary, "Critical Rate:5.0% + 0.0% = 5.0%");
  EXPECT_EQ(firsts(r), QStringList{"Character"});
  EXPECT_EQ(seconds(r), QStringList{"5.0"});
  ASSERT_EQ(r.rows.bars.size(), 1u);
  EXPECT_EQ(r.rows.bars[0].width, 10.0);
  EXPECT_EQ(r.rows.bars[0].colour, material::color(Swatch::red));
  EXPECT_FALSE(c.blocks[critpanel::kokomiMarker].rowsShown);
  EXPECT_FALSE(c.blocks[critpanel::burst].summaryShown);
  EXPECT_FALSE(c.blocks[critpanel::burst].rowsShown);
}

TEST_F(CritPanelTest, TheSummaryLineReadsBasePlusBonus) {
  BuildState s = bare();
  // The three figures are written by hand and the engine is not run, so this covers the text
  // alone.
  s.CRbase = 5;
  s.CRbonus = 27;
  s.CRtotal = 32;
  EXPECT_EQ(rate(s).summary, "Critical Rate:5.0% + 27.0% = 32.0%");
  Translator ja;
  ASSERT_TRUE(ja.setLanguage("ja"));
  EXPECT_EQ(critpanel::build(s, ja, 10).blocks[critpanel::critRate].summary,
            ja.translate("Critical Rate") + ":5.0% + 27.0% = 32.0%");
}

TEST_F(CritPanelTest, KokomiHasAnEntryWithoutABarAndTheMarkerBelow) {
  BuildState s = bare();
  s.character = "kokomi";
  const StatCard c = card(s);
  const StatBlock& r = c.blocks[critpanel::critRate];
  EXPECT_EQ(firsts(r), QStringList({"Character", "Kokomi"}));
  // The -100 has a legend row but no bar, so legend and bars can differ in length and must not be
  // paired by index.
  EXPECT_EQ(seconds(r), QStringList({"5.0", "-100"}));
  ASSERT_EQ(r.rows.bars.size(), 1u);  // the character's bar only
  const StatBlock& marker = c.blocks[critpanel::kokomiMarker];
  EXPECT_TRUE(marker.rowsShown);
  EXPECT_FALSE(marker.summaryShown);
  ASSERT_EQ(marker.rows.bars.size(), 2u);  // 200 wide: white, then blue 300
  EXPECT_EQ(marker.rows.bars[0].width + marker.rows.bars[1].width, 200.0);
  EXPECT_EQ(marker.rows.bars[0].colour, QColor(Qt::white));
  EXPECT_EQ(marker.rows.bars[1].colour, material::color(Swatch::blue, 300));

  s.character = "ganyu";
  EXPECT_FALSE(card(s).blocks[critpanel::kokomiMarker].rowsShown);
  EXPECT_FALSE(entry(rate(s), "Kokomi"));
}

TEST_F(CritPanelTest, HuTaosConstellationLeftOnShowsNothingForNilou) {
  BuildState s = bare();
  s.character = "nilou";
  // Four toggles are on, but only two add a row: 2 Cryo and the one that belongs to the current
  // character.
  s.nilouc6On = s.hutaoc6On = s.cryo2On = s.keqingaristocraticOn = true;
  s.hptotal = 40000;
  const StatBlock r = rate(s);
  EXPECT_EQ(firsts(r), QStringList({"Character", "2 Cryo", "Nilou(Constellation6)"}));
  ASSERT_EQ(r.rows.bars.size(), 3u);
  EXPECT_EQ(r.rows.bars[1].value, 15.0);
  EXPECT_EQ(r.rows.bars[2].colour, material::accent(Swatch::blue));

  s.character = "hutao";
  const StatBlock own = rate(s);
  EXPECT_TRUE(firsts(own).contains("Hu Tao C6"));
  ASSERT_FALSE(own.rows.bars.empty());
  EXPECT_EQ(own.rows.bars.back().value, 100.0);
  EXPECT_EQ(own.rows.bars.back().colour, material::color(Swatch::grey));
}

// The rate share is 0.6 per 1000 HP and the damage share twice that. 45000 gives 27.0 and 54.0;
// 72000 would give 43.2 and 86.4, which the caps cut to 30.0 and 60.0.
TEST_F(CritPanelTest, NilouCapsBeforeFormatting) {
  BuildState s = bare();
  s.character = "nilou";
  s.nilouc6On = true;
  struct Case {
    double hp;
    const char* rate;
    const char* dmg;
  };
  for (const Case& c :
       {Case{45000, "27.0", "54.0"}, Case{50000, "30.0", "60.0"}, Case{72000, "30.0", "60.0"}}) {
    s.hptotal = c.hp;
    EXPECT_EQ(entry(rate(s), "Nilou(Constellation6)")->second, c.rate) << c.hp;
    EXPECT_EQ(entry(dmg(s), "Nilou(Constellation6)")->second, c.dmg) << c.hp;
  }
  s.character = "kokomi";  // the toggle left on does nothing for another character
  EXPECT_FALSE(entry(rate(s), "Nilou(Constellation6)"));
}

TEST_F(CritPanelTest, TheCircletsMainStatComesBeforeItsSubStat) {
  BuildState s = bare();
  s.artifact5mainstatcat = 5;
  s.a5mainCR = 31.1;
  s.stat5CRpercentOn = s.stat5CDpercentOn = true;
  s.stat5CRpercent = 3.5;
  s.stat5CDpercent = 7.0;
  EXPECT_EQ(seconds(rate(s)), QStringList({"5.0", "31.1", "3.5"}));
  EXPECT_EQ(rate(s).rows.legend[1].colour, material::color(Swatch::teal));
  EXPECT_EQ(seconds(dmg(s)), QStringList({"50.0", "7.0"}));

  // a5mainCR still holds 31.1 after the switch from 5 to 6, so its missing row shows that the
  // category decides, not the number.
  s.artifact5mainstatcat = 6;
  s.a5mainCD = 62.2;
  EXPECT_EQ(seconds(rate(s)), QStringList({"5.0", "3.5"}));
  EXPECT_EQ(seconds(dmg(s)), QStringList({"50.0", "62.2", "7.0"}));
}

TEST_F(CritPanelTest, GorouConstellationSixFollowsHisSkillToggles) {
  BuildState s = bare();
  s.gorouc6On = true;
  auto row = entry(dmg(s), "Gorou(C6)");
  ASSERT_TRUE(row);
  // The constellation toggle alone keeps the entry in the legend, as 0 with a bar of no width.
  EXPECT_EQ(row->second, "0");
  EXPECT_EQ(dmg(s).rows.bars.back().width, 0.0);
  s.goroue1On = s.goroue3On = true;
  EXPECT_EQ(entry(dmg(s), "Gorou(C6)")->second, "40");
  EXPECT_EQ(dmg(s).rows.bars.back().width, 80.0);
}

TEST_F(CritPanelTest, TheCatchAddsBurstCritRate) {
  BuildState s = bare();
  wear(s, "raiden", "catch", 3);
  buildcalc::buildcalc(s);
  StatBlock b = card(s).blocks[critpanel::burst];
  EXPECT_TRUE(b.summaryShown);
  EXPECT_EQ(b.summary, "Elemental Burst CRIT Rate:9.0%");
  EXPECT_EQ(firsts(b), QStringList{"The Catch"});
  EXPECT_EQ(seconds(b), QStringList{"9.0"});
  ASSERT_EQ(b.rows.bars.size(), 1u);
  EXPECT_EQ(b.rows.bars[0].width, 18.0);
  EXPECT_EQ(b.rows.bars[0].colour, material::color(Swatch::lightBlue));

  wear(s, "raiden", "engulfinglightning");
  // The engine has to run again after the change of weapon: until then the burst figure in s is
  // still The Catch's 9.0.
  buildcalc::buildcalc(s);
  b = card(s).blocks[critpanel::burst];
  EXPECT_FALSE(b.summaryShown);
  EXPECT_TRUE(b.rows.legend.empty());
  EXPECT_TRUE(b.rows.bars.empty());
}

TEST_F(CritPanelTest, ManualValuesPrintWithOneDecimalAndANegativeOneDrawsNothing) {
  BuildState s = bare();
  s.manualCRpercentOn = true;
  s.manualCRpercent = 12;
  EXPECT_EQ(entry(rate(s), "Manual")->second, "12.0");
  EXPECT_EQ(rate(s).rows.bars.back().width, 24.0);

  s.manualCRpercent = -50;  // from a pasted record
  // The manual row reads its input straight from s, but the summary reads the totals, so the
  // engine runs first: 5.0 + -50.0 = -45.0.
  buildcalc::buildcalc(s);
  const StatBlock r = rate(s);
  EXPECT_EQ(r.summary, "Critical Rate:5.0% + -50.0% = -45.0%");
  EXPECT_EQ(entry(r, "Manual")->second, "-50.0");
  // Unlike Kokomi's -100, a negative manual value keeps its bar in the list; drawn() gives 0 for
  // it.
  ASSERT_EQ(r.rows.bars.size(), 2u);
  EXPECT_EQ(drawn(r.rows.bars.back()), 0.0);
  EXPECT_TRUE(everyWidthDrawable(card(s)));
}

class CritPanelEngineTotals : public CritPanelTest,
                              public ::testing::WithParamInterface<EngineBuild> {};

TEST_P(CritPanelEngineTotals, TheLegendAddsUpToTheEngineTotals) {
  const BuildState s = computed(GetParam());
  const StatCard c = card(s);
  EXPECT_NEAR(legendSum(c.blocks[critpanel::critRate]), s.CRtotal, 1e-9);
  EXPECT_NEAR(legendSum(c.blocks[critpanel::critDmg]), s.CDtotal, 1e-9);
  EXPECT_NEAR(legendSum(c.blocks[critpanel::burst]), s.catchburstCRpercent, 1e-9);
  // Both groups start with the character's own row. More than two rows in all means the build
  // brings a further source, so the sums above are not met by base values alone.
  EXPECT_GT(c.blocks[critpanel::critRate].rows.legend.size() +
                c.blocks[critpanel::critDmg].rows.legend.size(),
            2u);
  EXPECT_TRUE(everyWidthDrawable(c));
}

// GoogleTest puts this string in the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Builds, CritPanelEngineTotals, ::testing::ValuesIn(engineBuilds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumvarro::layout
