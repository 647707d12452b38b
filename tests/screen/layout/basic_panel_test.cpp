/*
 * Checks the summaries, legend texts, bar widths and colours that buildBasicPanel() makes from a
 * BuildState, with no window involved. The single tests start from bareBuild(), set a few fields
 * by hand and look up the entry by its exact label, so label and value are both expected figures.
 * The engine tests instead run whole builds through buildcalc() and require the segments of a
 * block to add up to the engine's totals, which catches a source that only one side counts. The
 * last test goes through BasicPanelModel and checks that a refresh changes rows in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/tables/talents.h"
#include "qstring_print.h"
#include "rows_told.h"
#include "screen/layout/basic_panel_model.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout {
namespace basic_panel_test {

using results::LegendRow;
using results::StatBar;

// A build with no sources beyond the character and the weapon's base ATK, the plume and the flower.
BuildState bareBuild() {
  // Nothing recomputes these fields in the tests that use them, so they have to agree by hand: 300
  // + 700 = 1000 base, and 1000 + 311 = 1311 in total. The round bases of 1000 ATK and 10000 HP
  // make a percent easy to check.
  BuildState s;
  s.charatkbase = 300;
  s.weaponatkbase = 700;
  s.atkbase = 1000;
  s.atkbonus = 311;
  s.atktotal = 1311;
  s.a2mainATK = 311;
  s.weaponatkpercent = 0;
  s.clevelatkpercent = 0;
  // With these main stats, artifacts 3 to 5 add no entry to the ATK, HP or DEF legend.
  s.artifact3mainstatcat = 4;
  s.artifact4mainstatcat = 8;
  s.artifact5mainstatcat = 6;
  // This switch is on by default and counts for any weapon. Left on, it would add 20% of 1000, or
  // 200 ATK, to every test that starts here.
  s.brokenpinespassiveOn = false;
  s.hpbase = 10000;
  s.a1mainHP = 4780;
  s.defbase = 800;
  return s;
}

class BasicPanelTest : public ::testing::Test {
 protected:
  // The default scale of 10 gives the full bar widths; only the scale test passes another one.
  BasicPanel panel(const BuildState& s, int statScale = 10) const {
    return buildBasicPanel(s, tr_, statScale);
  }
  static QStringList firsts(const StatBlock& block) {
    QStringList texts;
    for (const LegendRow& row : block.rows.legend) texts << row.first;
    return texts;
  }
  static QStringList seconds(const StatBlock& block) {
    QStringList texts;
    for (const LegendRow& row : block.rows.legend) texts << row.second;
    return texts;
  }
  // The legend entry whose first text is `first`, if shown.
  static std::optional<LegendRow> entry(const StatBlock& block, const QString& first) {
    for (const LegendRow& row : block.rows.legend) {
      if (row.first == first) return row;
    }
    return std::nullopt;
  }
  // Adds the values, not the widths, so the result does not depend on the scale of the bars.
  static double barSum(const StatBlock& block) {
    double sum = 0;
    for (const StatBar& bar : block.rows.bars) sum += bar.value;
    return sum;
  }

  Translator tr_;
};

TEST_F(BasicPanelTest, BareBuildShowsLevelWeaponAndPlume) {
  const BasicPanel p = panel(bareBuild());
  EXPECT_EQ(p.title, "Basic Panel");
  EXPECT_EQ(p.atk.summary, "ATK:1000 + 311.0 = 1311.0");
  // Three legend entries stand against four bars, because the weapon's ATK% bar has no legend
  // entry while it is 0. An index into the ATK legend is therefore not an index into its bars.
  EXPECT_EQ(firsts(p.atk), QStringList({"level", "weapon", "plume"}));
  EXPECT_EQ(seconds(p.atk), QStringList({"300", "700", "311"}));
  // The weapon's ATK% segment is drawn even at 0.
  ASSERT_EQ(p.atk.rows.bars.size(), 4u);
  EXPECT_DOUBLE_EQ(p.atk.rows.bars[0].width, 300.0 / 7);
  EXPECT_EQ(p.atk.rows.bars[2].width, 0.0);
  EXPECT_EQ(p.atk.rows.bars[2].colour, material::color(material::Swatch::green));
  EXPECT_EQ(p.atk.rows.bars[3].colour, material::color(material::Swatch::pink));

  EXPECT_EQ(firsts(p.hp), QStringList({"level", "flower"}));
  EXPECT_EQ(seconds(p.hp), QStringList({"10000", "4780"}));
  // HP is drawn at 75 to the pixel, so 4780 HP is about 63.7 pixels wide.
  EXPECT_DOUBLE_EQ(p.hp.rows.bars[1].width, 4780.0 / 75);
  EXPECT_EQ(firsts(p.def), QStringList({"level"}));
  EXPECT_FALSE(p.shield.shown);
  EXPECT_FALSE(p.healing.shown);
}

TEST_F(BasicPanelTest, StatScaleShrinksFlatAndHpBarsOnly) {
  BuildState s = bareBuild();
  s.stat1ERpercentOn = true;
  s.stat1ERpercent = 6.5;
  const BasicPanel p = panel(s, 1);
  EXPECT_DOUBLE_EQ(p.atk.rows.bars[0].width, 300.0 / 7 / 10);
  EXPECT_DOUBLE_EQ(p.hp.rows.bars[0].width, 10000.0 / 75 / 10);
  EXPECT_DOUBLE_EQ(p.energyRecharge.rows.bars[1].width, 13.0);
}

TEST_F(BasicPanelTest, OptionsLeftOnKeepActing) {
  BuildState s = bareBuild();
  s.brokenpinespassiveOn = true;  // on by default, whatever the weapon
  const auto row = entry(panel(s).atk, "Rebel's Banner-Hymn2%(20.0)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "200.0");
  EXPECT_EQ(row->colour, material::accent(material::Swatch::teal));
}

// An ATK entry that follows a stack count, a capped percent or a character: its label and value
// for one state, or no such entry (empty value), with the number of entries when it matters.
TEST_F(BasicPanelTest, AtkEntriesFollowStacksCapsAndTheCharacter) {
  // The percent is read from the talent table, not written out here, so the expected value below
  // the cap follows the table.
  const double increase = tables::talentValue("hutao", "paramita atk increase", 8).value();
  EXPECT_LT(30000 * increase / 100, 4000);  // the uncapped case below stays under the cap
  struct Case {
    const char* what;
    std::function<void(BuildState&)> setUp;
    QString label;
    QString value;  // empty: no entry with that label
    // -1 means that the number of entries is not checked.
    int entries = -1;
  };
  // The returned function captures the count by value, because it runs after this lambda has
  // returned.
  const auto polarStar = [](int stacks) {
    return [stacks](BuildState& s) {
      s.weapon = "polarstar";
      s.weaponref = 1;
      s.polarstarstack = stacks;
    };
  };
  const auto timelessDream = [](double energyRecharge) {
    return [energyRecharge](BuildState& s) {
      s.engulfinglightningpassive1On = true;
      s.weaponref = 1;
      s.ERtotal = energyRecharge;
    };
  };
  // The character is a parameter, so that the same HP and switches can be tried on someone other
  // than Hu Tao, for whom no entry may appear.
  const auto paramita = [](const char* character, double hp) {
    return [character, hp](BuildState& s) {
      s.character = character;
      s.hutaoparamitaOn = true;
      s.eskilllv = 8;
      s.hptotal = hp;
    };
  };
  // Percent entries are worked out on the base ATK of 1000: 48% gives 480, and 14% gives 140. The
  // Paramita cap is four times that base, so a million HP still gives 4000. Without stacks, the
  // Polar Star case must show just the three entries of the bare build.
  const std::vector<Case> cases{
      {"Polar Star at four stacks", polarStar(4), "Polar Star%(48.0)", "480.0"},
      {"Polar Star at three stacks", polarStar(3), "Polar Star%(30.0)", "300.0"},
      {"Polar Star without stacks", polarStar(0), "Polar Star%(0.0)", "", 3},
      {"Timeless Dream capped", timelessDream(400), "Timeless Dream%(80.0)", "800.0"},
      {"Timeless Dream below the cap", timelessDream(150), "Timeless Dream%(14.0)", "140.0"},
      {"Paramita Papilio capped at four times base", paramita("hutao", 1000000), "Paramita Papilio",
       "4000.0"},
      {"Paramita Papilio below the cap", paramita("hutao", 30000), "Paramita Papilio",
       QString::fromStdString(numbertext::oneDecimal(30000 * increase / 100))},
      {"Paramita Papilio for another character", paramita("ganyu", 30000), "Paramita Papilio", ""},
  };
  for (const Case& c : cases) {
    BuildState s = bareBuild();
    c.setUp(s);
    const auto p = panel(s);
    const auto row = entry(p.atk, c.label);
    if (c.value.isEmpty()) {
      EXPECT_FALSE(row) << c.what;
    } else {
      ASSERT_TRUE(row) << c.what;
      EXPECT_EQ(row->second, c.value) << c.what;
    }
    if (c.entries >= 0) {
      EXPECT_EQ(p.atk.rows.legend.size(), std::size_t(c.entries)) << c.what;
    }
  }
}

// Only the buffs that are on take part in the choice of refinement. The steps are Elegy alone at 1
// with 20%, both on at 1 and 5 with 40%, and Freedom-Sworn alone at 2 with 25%. The label changes
// with the buffs, but there is never more than one segment beyond the bare build's four.
TEST_F(BasicPanelTest, ElegyAndFreedomSwornShareOneSegmentAtTheLargerRefinement) {
  BuildState s = bareBuild();
  s.elegyfortheendbuffOn = true;
  s.elegyfortheendref = 1;
  s.freedomswornref = 5;
  BasicPanel p = panel(s);
  auto row = entry(p.atk, "Elegy for the End%(20)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "200.0");
  ASSERT_EQ(p.atk.rows.bars.size(), 5u);
  // Freedom-Sworn is off: its refinement 5 does not count, as in the engine's ATK
  EXPECT_DOUBLE_EQ(p.atk.rows.bars.back().value, 200.0);

  s.freedomswornbuffOn = true;
  p = panel(s);
  row = entry(p.atk, "Millennial Movement%(40)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "400.0");
  EXPECT_FALSE(entry(p.atk, "Elegy for the End%(20)"));
  EXPECT_EQ(p.atk.rows.bars.size(), 5u);

  // Elegy keeps its refinement of 1 while it is off, so the 25% must come from Freedom-Sworn's 2
  // alone.
  s.elegyfortheendbuffOn = false;
  s.freedomswornref = 2;
  p = panel(s);
  row = entry(p.atk, "Freedom-Sworn%(25)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "250.0");
  EXPECT_DOUBLE_EQ(p.atk.rows.bars.back().value, 250.0);
}

// At refinement 1 a stack is worth 4%, and a shield doubles it: 5 x 4 x 2 = 40% and 3 x 4 = 12%.
// With no stacks, "unforged" still shows its entry at 0.0, while "memoryofdust" shows none. Memory
// of Dust reads the same stack count and shield switch as "unforged".
TEST_F(BasicPanelTest, GoldenMajestyEntries) {
  BuildState s = bareBuild();
  s.weapon = "unforged";
  s.unforgedstack = 0;
  auto row = entry(panel(s).atk, "Golden Majesty%(0.0)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "0.0");
  s.weapon = "memoryofdust";
  EXPECT_FALSE(entry(panel(s).atk, "Golden Majesty%(0.0)"));
  s.unforgedstack = 5;
  s.unforgedshieldOn = true;
  s.weaponref = 1;
  EXPECT_TRUE(entry(panel(s).atk, "Golden Majesty%(40.0)"));

  s.weapon = "vortex";
  s.vortexstack = 3;
  s.vortexshieldOn = false;
  row = entry(panel(s).atk, "Golden Majesty%(12.0)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "120.0");
}

// With the switch on but no stacks, neither a legend entry nor a bar is added, unlike the weapon's
// own ATK% bar, which stays at 0. Two stacks give 24% of 1000, or 240.
TEST_F(BasicPanelTest, PressTheAdvantageNeedsAStack) {
  BuildState s = bareBuild();
  s.blackclifflongswordpassiveOn = true;
  s.blackclifflongswordstack = 0;
  BasicPanel p = panel(s);
  EXPECT_EQ(p.atk.rows.legend.size(), 3u);
  EXPECT_EQ(p.atk.rows.bars.size(), 4u);
  s.blackclifflongswordstack = 2;
  p = panel(s);
  const auto row = entry(p.atk, "Press the Advantage%(24.0)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "240.0");
  EXPECT_EQ(row->colour, QColor(Qt::black));
  EXPECT_EQ(p.atk.rows.bars.size(), 5u);
}

TEST_F(BasicPanelTest, ManualEntriesTranslateTheirStatName) {
  BuildState s = bareBuild();
  s.manualatkpercentOn = true;
  s.manualatkpercent = 15;
  s.manualatkOn = true;
  s.manualatk = 100;
  BasicPanel p = panel(s);
  EXPECT_TRUE(entry(p.atk, "Manual:ATK%(15)"));
  EXPECT_EQ(entry(p.atk, "Manual:ATK")->second, "100.0");

  Translator zh;
  ASSERT_TRUE(zh.setLanguage("zh"));
  // A second translator is passed in directly, since panel() uses the fixture's own one.
  p = buildBasicPanel(s, zh);
  EXPECT_TRUE(entry(p.atk, zh.translate("Manual") + ":" + zh.translate("ATK") + "%(15)"));
  // Makes the check above mean something: if the translation were missing, the expected label
  // would just be the English one again.
  EXPECT_NE(zh.translate("Manual"), "Manual");
}

// Four party types give 30% of 10000 HP, or 3000, and three give 18%, or 1800. The 30 is printed
// without a decimal and the 18.0 with one, so the labels have to match to the character. Only one
// of the two entries shows at a time.
TEST_F(BasicPanelTest, YelanTurnControl) {
  BuildState s = bareBuild();
  s.character = "yelan";
  s.yelanpartytypes = 4;
  BasicPanel p = panel(s);
  auto row = entry(p.hp, "Turn Control%(30)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "3000.0");
  EXPECT_EQ(p.hp.rows.legend.size(), 3u);

  s.yelanpartytypes = 3;
  p = panel(s);
  row = entry(p.hp, "Turn Control%(18.0)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "1800.0");
  EXPECT_FALSE(entry(p.hp, "Turn Control%(30)"));
}

TEST_F(BasicPanelTest, AyatoConstellationTwoNeedsThreeStacks) {
  BuildState s = bareBuild();
  s.character = "ayato";
  s.ayatoc2On = true;
  // One stack short of the threshold, with the constellation already on: the switch alone must not
  // be enough. At three stacks the entry is 50% of 10000 HP.
  s.ayatonamisenstack = 2;
  EXPECT_FALSE(entry(panel(s).hp, "Ayato Constellation2%(50)"));
  s.ayatonamisenstack = 3;
  const auto row = entry(panel(s).hp, "Ayato Constellation2%(50)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "5000.0");
}

TEST_F(BasicPanelTest, DehyaConstellationOneIsTwentyPercentOfBaseHp) {
  BuildState s = bareBuild();
  s.character = "dehya";
  s.dehyac1On = true;
  const BasicPanel p = panel(s);
  const auto row = entry(p.hp, "Constellation1%(20)");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->second, "2000.0");
  // The value is checked in the last bar too, so the legend and the segment cannot drift apart.
  EXPECT_DOUBLE_EQ(p.hp.rows.bars.back().value, 2000.0);
}

// The values for all three stats are filled in at once, and only artifact3mainstatcat decides
// which block shows the sands: 1 for HP, 3 for DEF and 5 for Energy Recharge. The amounts fit the
// bases: 46.6% of 10000 is 4660, and 58.3% of 800 is 466.4.
TEST_F(BasicPanelTest, TheSandsMainStatGoesToItsOwnBlock) {
  BuildState s = bareBuild();
  s.artifact3mainstatcat = 1;
  s.a3HPpercentmain = 46.6;
  s.a3mainHP = 4660;
  s.a3defpercentmain = 58.3;
  s.a3mainDEF = 466.4;
  s.a3ERpercentmain = 51.8;
  EXPECT_EQ(entry(panel(s).hp, "sands%(46.6)")->second, "4660.0");
  EXPECT_FALSE(entry(panel(s).def, "sands%(58.3)"));
  s.artifact3mainstatcat = 3;
  EXPECT_EQ(entry(panel(s).def, "sands%(58.3)")->second, "466.4");
  EXPECT_FALSE(entry(panel(s).hp, "sands%(46.6)"));
  s.artifact3mainstatcat = 5;
  EXPECT_EQ(entry(panel(s).energyRecharge, "sands%")->second, "51.8");
}

TEST_F(BasicPanelTest, EnergyRechargePrintsItsRealBase) {
  BuildState s = bareBuild();
  s.ERbase = 100;
  s.ERbonus = 20;
  s.ERtotal = 120;
  s.manualERpercentOn = true;
  s.manualERpercent = 20;
  const BasicPanel p = panel(s);
  EXPECT_EQ(p.energyRecharge.summary, "Energy Recharge:100.0% + 20.0% = 120.0%");
  EXPECT_EQ(firsts(p.energyRecharge), QStringList({"baseER%", "Manual"}));
  EXPECT_EQ(seconds(p.energyRecharge), QStringList({"100.0", "20.0"}));
  // Two pixels per percent, so the base of 100% is 200 pixels wide.
  EXPECT_DOUBLE_EQ(p.energyRecharge.rows.bars[0].width, 200.0);
}

TEST_F(BasicPanelTest, ShieldAndHealingShowOnlyWhenNotZero) {
  BuildState s = bareBuild();
  // An incoming healing bonus alone does not bring up the healing block. Once there is a healing
  // bonus of 10, both are shown and the summary adds them up to 30.
  s.incominghealbonus = 20;
  s.maiden4pOn = true;
  BasicPanel p = panel(s);
  EXPECT_FALSE(p.shield.shown);
  EXPECT_FALSE(p.healing.shown);

  s.shieldbonus = 35;
  s.bolide2pOn = true;
  s.healbonus = 10;
  s.healtotal = 30;
  s.weapon = "moonglow";
  s.weaponref = 1;
  p = panel(s);
  EXPECT_TRUE(p.shield.shown);
  EXPECT_EQ(p.shield.summary, "Shield Strength:35.0%");
  EXPECT_EQ(seconds(p.shield), QStringList({"35"}));
  EXPECT_TRUE(p.healing.shown);
  EXPECT_EQ(p.healing.summary, "Healing Bonus+Incoming Healing Bonus:10.0% +20.0% =30.0%");
  EXPECT_EQ(firsts(p.healing), QStringList({"moonglow", "Maiden4"}));
  EXPECT_EQ(seconds(p.healing), QStringList({"10.0", "20"}));
  EXPECT_DOUBLE_EQ(p.healing.rows.bars[0].width, 20.0);
}

// The segments of a block add up to the engine's total, entry by entry as the engine computed it.
struct EngineBuild {
  const char* name;
  void (*setUp)(BuildState&);
};
// gtest finds this by the type's namespace and uses it to print the parameter by its name. Without
// it, the struct would be printed as raw bytes.
void PrintTo(const EngineBuild& build, std::ostream* os) {
  *os << build.name;
}

// Sets flat and percent sub stats together, plus manual amounts and team buffs, so the sums cover
// many small sources at once. It picks no character or weapon and runs on the defaults of
// BuildState.
void ganyuWithSubStats(BuildState& s) {
  s.stat1atkOn = true;
  s.stat1atk = 18;
  s.stat1atkpercentOn = true;
  s.stat1atkpercent = 5.8;
  s.stat2hppercentOn = true;
  s.stat2hppercent = 4.7;
  s.stat3hpOn = true;
  s.stat3hp = 299;
  s.stat4defOn = true;
  s.stat4def = 23;
  s.stat5defpercentOn = true;
  s.stat5defpercent = 7.3;
  s.stat2ERpercentOn = true;
  s.stat2ERpercent = 6.5;
  s.pyro2On = true;
  s.bennetqOn = true;
  s.manualatkOn = true;
  s.manualatk = 50;
  s.manualhppercentOn = true;
  s.manualhppercent = 10;
  s.manualERpercentOn = true;
  s.manualERpercent = 20;
}

void hutaoWithHoma(BuildState& s) {
  s.character = "hutao";
  buildcalc::weaponstatcontrol(s, "homa");
  s.keepweapononce = true;
  s.hutaoparamitaOn = true;
  s.lowHPOn = true;
  s.artifact3mainstatcat = 1;
  s.hydro2On = true;
  s.tenacity2pOn = true;
  // Elegy is on at refinement 3 while Freedom-Sworn stays off, so the shared ATK segment is also
  // checked against the engine.
  s.elegyfortheendbuffOn = true;
  s.elegyfortheendref = 3;
  s.freedomswornref = 1;
}

void ittoWithRedhorn(BuildState& s) {
  s.character = "itto";
  buildcalc::weaponstatcontrol(s, "redhorn");
  s.keepweapononce = true;
  s.ittoroyaldescentOn = true;
  s.artifact3mainstatcat = 3;
  s.artifact4mainstatcat = 3;
  s.husk2pOn = true;
  s.husk4pOn = true;
  s.husk4pstack = 4;
  s.goroue1On = true;
  s.goroutalentOn = true;
}

// Links two blocks: Timeless Dream's ATK is worked out from the Energy Recharge total, so an error
// in that total would show in the ATK sum as well.
void raidenWithEngulfing(BuildState& s) {
  s.character = "raiden";
  buildcalc::weaponstatcontrol(s, "engulfinglightning");
  s.keepweapononce = true;
  s.engulfinglightningpassive1On = true;
  s.engulfinglightningpassive2On = true;
  s.artifact3mainstatcat = 5;
  s.tsuba2pOn = true;
}

void zhongliShielding(BuildState& s) {
  s.character = "zhongli";
  buildcalc::weaponstatcontrol(s, "vortex");
  s.keepweapononce = true;
  s.tenacity4pOn = true;
  s.geo2On = true;
  s.zhonglieOn = true;
  s.zhongliresonantwavesstack = 3;
}

void kokomiHealing(BuildState& s) {
  s.character = "kokomi";
  buildcalc::weaponstatcontrol(s, "moonglow");
  s.keepweapononce = true;
  s.artifact5mainstatcat = 7;
  s.oceanhued2pOn = true;
  s.maiden2pOn = true;
}

// Nahida's Memory of Dust: Golden Majesty's shield strength, as Vortex Vanquisher's, with
// Zhongli's.
void nahidaMemoryOfDust(BuildState& s) {
  s.character = "nahida";
  buildcalc::weaponstatcontrol(s, "memoryofdust");
  s.keepweapononce = true;
  s.weaponref = 4;
  s.unforgedstack = 5;
  s.unforgedshieldOn = true;
  s.zhonglieOn = true;
}

// Eula's own Grimheart left on after switching to Zhongli: neither engine nor panel counts it.
void zhongliWithEulasGrimheartLeftOn(BuildState& s) {
  // The rest of the build is the same as zhongliShielding, so the leftover switch is the only
  // thing that could push the sums apart.
  zhongliShielding(s);
  s.eulagrimheart2On = true;
  s.eulagrimheartstack = 2;
}

// Derives from the plain fixture to reuse panel(), barSum() and the translator in the
// parameterised test.
class BasicPanelEngineTotals : public BasicPanelTest,
                               public ::testing::WithParamInterface<EngineBuild> {};

TEST_P(BasicPanelEngineTotals, SegmentsAddUpToTheEngineTotals) {
  BuildState s;
  GetParam().setUp(s);
  // Has to run before the panel is built, because the panel reads the totals and the derived
  // amounts that this call writes into the state.
  buildcalc::buildcalc(s);
  const BasicPanel p = panel(s);
  // The tolerance grows with the total, since rounding errors do so too. The shield and healing
  // checks use a fixed one, because those totals can be 0 and a relative tolerance would then
  // allow no rounding at all.
  EXPECT_NEAR(barSum(p.atk), s.atktotal, 1e-9 * s.atktotal);
  EXPECT_NEAR(barSum(p.hp), s.hptotal, 1e-9 * s.hptotal);
  EXPECT_NEAR(barSum(p.def), s.deftotal, 1e-9 * s.deftotal);
  EXPECT_NEAR(barSum(p.energyRecharge), s.ERtotal, 1e-9 * s.ERtotal);
  EXPECT_NEAR(barSum(p.shield), s.shieldbonus, 1e-9);
  // Maiden4 is the share of the incoming healing bonus, the rest that of the healing bonus.
  double healing = 0;
  // Walks the legend and the bars by one index, so in this block each legend entry must have its
  // bar at the same position.
  for (std::size_t i = 0; i < p.healing.rows.legend.size(); ++i) {
    const double value = p.healing.rows.bars[i].value;
    if (p.healing.rows.legend[i].first != "Maiden4") healing += value;
  }
  EXPECT_NEAR(healing, s.healbonus, 1e-9);
  EXPECT_EQ(p.atk.summary, "ATK:" + QString::number(s.atkbase) + " + " +
                               QString::fromStdString(numbertext::oneDecimal(s.atkbonus)) + " = " +
                               QString::fromStdString(numbertext::oneDecimal(s.atktotal)));
}

// The last argument turns the build's name into the test's name. gtest accepts only letters,
// digits and underscores there, and each name has to be unique in the suite.
INSTANTIATE_TEST_SUITE_P(
    Builds, BasicPanelEngineTotals,
    ::testing::Values(EngineBuild{"ganyu", ganyuWithSubStats}, EngineBuild{"hutao", hutaoWithHoma},
                      EngineBuild{"itto", ittoWithRedhorn},
                      EngineBuild{"raiden", raidenWithEngulfing},
                      EngineBuild{"zhongli", zhongliShielding},
                      EngineBuild{"nahida_memory_of_dust", nahidaMemoryOfDust},
                      EngineBuild{"zhongli_grimheart_left_on", zhongliWithEulasGrimheartLeftOn},
                      EngineBuild{"kokomi", kokomiHealing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BasicPanelTest, ModelUpdatesRowsInPlace) {
  BuildState s = bareBuild();
  BasicPanelModel model;
  model.refresh(s, tr_);
  EXPECT_EQ(model.atk()->summary(), "ATK:1000 + 311.0 = 1311.0");
  EXPECT_EQ(model.atk()->legend()->count(), 3);
  int resets = 0;
  QObject::connect(model.atk()->bars(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  // Collects the rows that the bar model reports as changed while the function runs. Together with
  // the reset counter it shows that views are told about one row and not about the whole list.
  const std::set<int> changedRows = testing::rowsTold(*model.atk()->bars(), [&] {
    // Only the plume's amount changes. The total stays as it was, because the segments come from
    // the single sources.
    s.a2mainATK = 200;
    model.refresh(s, tr_);
  });
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(changedRows.size(), 1u);  // only the plume's segment changed
  // Row 2 is the plume, after "level" and "weapon".
  EXPECT_EQ(model.atk()->legend()->value(2, "secondText").toString(), "200");
  EXPECT_FALSE(model.shield()->shown());
}

}  // namespace basic_panel_test
}  // namespace lumvarro::layout
