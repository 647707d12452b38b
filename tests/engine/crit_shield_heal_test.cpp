/*
 * Checks the CRIT, shield and healing steps of the build calculation one at a time, without a full
 * run. A shared starting state removes sources of CRIT, so an expected total can be read as base
 * value plus the source under test. The CRIT table applies a row's change to that state, runs the
 * step once and compares the two totals. The tests after it mostly rerun a step on one state,
 * which shows whether results are rewritten or left over from the run before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/buildcalc/sections.h"

namespace crit_shield_heal_test {

// Level 80 "ganyu" with nothing that adds CRIT: no set flags, no weapon curve, a healing circlet.
BuildState bareState() {
  // Expected totals assume these sources are off. A CRIT source that is on in a new BuildState
  // must be switched off here too, or many rows shift at once.
  BuildState s;
  s.blizzard2pOn = s.blizzard4pOn = s.blizzard4pfrozenOn = false;
  s.keqingaristocraticOn = false;
  s.weapontoCRpercent.clear();
  s.weapontoCDpercent.clear();
  // Clearing the curve is not enough for CRIT DMG: with no curve entry the step keeps the old
  // value, whereas weapon CRIT Rate falls to 0 by itself.
  s.weaponCDpercent = 0.0;
  // Circlet code 5 is CRIT Rate and 6 is CRIT DMG, so 7 leaves both totals alone.
  s.artifact5mainstatcat = 7;
  return s;
}

struct CritCase {
  // Becomes the test's suffix, so it must be unique in the table and use only letters, digits and
  // underscores.
  std::string name;
  std::function<void(BuildState&)> setUp;
  double CRtotal;
  double CDtotal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CritCase.
void PrintTo(const CritCase& c, std::ostream* os) {
  *os << c.name;
}

// Serves the table rows, which run as "Sources/CritStep". The plain TEST cases named CritStep
// below form a separate suite, so a test filter must cover both names.
class CritStep : public testing::TestWithParam<CritCase> {};

TEST_P(CritStep, Totals) {
  BuildState s = bareState();
  GetParam().setUp(s);
  buildcalc::crit(s);
  EXPECT_NEAR(s.CRtotal, GetParam().CRtotal, 1e-9);
  EXPECT_NEAR(s.CDtotal, GetParam().CDtotal, 1e-9);
  // Ties the total to its two parts, so a source added to the total alone would fail.
  EXPECT_DOUBLE_EQ(s.CRtotal, s.CRbase + s.CRbonus);
  EXPECT_DOUBLE_EQ(s.CDtotal, s.CDbase + s.CDbonus);
}

// CRIT starts at 5 and 50, and ganyu's level 80 row adds 28.8 CRIT DMG, giving 78.8. Yoimiya at
// level 90 gets 5 + 19.2 = 24.2 instead. Nilou at 40000 HP gains 24 and 48; at 60000 the same rate
// would give 36 and 72, but the caps hold her to 30 and 60.
INSTANTIATE_TEST_SUITE_P(
    Sources, CritStep,
    testing::Values(
        CritCase{"nothing", [](BuildState&) {}, 5.0, 78.8},  // ganyu's CRIT DMG row at level 80
        CritCase{"yoimiya_level_90", [](BuildState& s) { s.character = "yoimiya", s.level = 90; },
                 24.2, 50.0},
        CritCase{"ganyu_level_90", [](BuildState& s) { s.level = 90; }, 5.0, 88.4},
        CritCase{"diy_has_no_row", [](BuildState& s) { s.character = "diy"; }, 5.0, 50.0},
        CritCase{"kokomi_alone", [](BuildState& s) { s.character = "kokomi"; }, -95.0, 50.0},
        CritCase{"hutao_c6_left_on_for_ganyu", [](BuildState& s) { s.hutaoc6On = true; }, 5.0,
                 78.8},
        CritCase{"blizzard_four_piece_and_frozen",
                 [](BuildState& s) { s.blizzard4pOn = s.blizzard4pfrozenOn = true; }, 45.0, 78.8},
        CritCase{"ganyu_undivided_heart", [](BuildState& s) { s.ganyuundividedheartOn = true; },
                 25.0, 78.8},
        CritCase{"undivided_heart_needs_ganyu",
                 [](BuildState& s) { s.character = "diy", s.ganyuundividedheartOn = true; }, 5.0,
                 50.0},
        CritCase{"harbinger_r5", [](BuildState& s) { s.weapon = "harbinger", s.weaponref = 5; },
                 33.0, 78.8},
        CritCase{"foliar_r1", [](BuildState& s) { s.weapon = "foliar"; }, 9.0, 78.8},
        CritCase{"skywardblade_r2",
                 [](BuildState& s) { s.skywardbladepassive1On = true, s.weaponref = 2; }, 10.0,
                 78.8},
        CritCase{"skywardspine_r1", [](BuildState& s) { s.skywardspinepassive1On = true; }, 13.0,
                 78.8},
        CritCase{"skywardharp_r1", [](BuildState& s) { s.skywardharppassiveOn = true; }, 5.0, 98.8},
        CritCase{
            "nilou_c6_hp_40000",
            [](BuildState& s) { s.character = "nilou", s.nilouc6On = true, s.hptotal = 40000; },
            29.0, 98.0},
        CritCase{
            "nilou_c6_capped",
            [](BuildState& s) { s.character = "nilou", s.nilouc6On = true, s.hptotal = 60000; },
            35.0, 110.0},
        CritCase{"gorou_c6_both_effects",
                 [](BuildState& s) { s.gorouc6On = s.goroue1On = s.goroue3On = true; }, 5.0, 118.8},
        CritCase{"gorou_c6_third_effect", [](BuildState& s) { s.gorouc6On = s.goroue3On = true; },
                 5.0, 108.8},
        CritCase{"gorou_c6_alone", [](BuildState& s) { s.gorouc6On = true; }, 5.0, 78.8},
        CritCase{"team_crit_dmg", [](BuildState& s) { s.kujouc6On = s.faruzanc6On = true; }, 5.0,
                 178.8},
        CritCase{"alhaitham_c6",
                 [](BuildState& s) { s.character = "alhaitham", s.alhaithamc6On = true; }, 15.0,
                 120.0},
        CritCase{"keqing_aristocratic",
                 [](BuildState& s) { s.character = "keqing", s.keqingaristocraticOn = true; }, 20.0,
                 78.8},
        CritCase{
            "wanderer_cryo",
            [](BuildState& s) { s.character = "wanderer", s.level = 90, s.wanderercryoOn = true; },
            44.2, 50.0},
        CritCase{"manual_and_cryo_resonance",
                 [](BuildState& s) {
                   // The manual amounts count in full: 78.8 + 11 = 89.8, and 5 + 7 leaves 15 of
                   // the 27 to the resonance.
                   s.manualCRpercentOn = s.manualCDpercentOn = s.cryo2On = true;
                   s.manualCRpercent = 7;
                   s.manualCDpercent = 11;
                 },
                 27.0, 89.8},
        CritCase{"sub_stats_count_only_when_on",
                 [](BuildState& s) {
                   // Both slots of a pair hold the same amount but one is on, so 5 + 3.5 = 8.5;
                   // counting both would give 12.
                   s.stat1CRpercent = s.stat2CRpercent = 3.5;
                   s.stat1CRpercentOn = true;
                   s.stat5CDpercent = s.stat4CDpercent = 7.0;
                   s.stat5CDpercentOn = true;
                 },
                 8.5, 85.8},
        CritCase{"circlet_crit_rate_main", [](BuildState& s) { s.artifact5mainstatcat = 5; }, 36.1,
                 78.8},
        CritCase{"circlet_crit_dmg_main", [](BuildState& s) { s.artifact5mainstatcat = 6; }, 5.0,
                 141.0}),
    [](const auto& info) { return info.param.name; });

TEST(CritStep, CatchRaisesOnlyTheBurstCritRate) {
  BuildState s = bareState();
  s.weapon = "catch";
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.catchburstCRpercent, 6.0);
  EXPECT_DOUBLE_EQ(s.CRtotal, 5.0);

  // Changing the weapon must reset the burst bonus, not leave the 6 from the first run.
  s.weapon = "amos";
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.catchburstCRpercent, 0.0);
}

TEST(CritStep, CircletMainStatsAreComputedWhateverTheCode) {
  BuildState s = bareState();
  s.artifact5mainstatcat = 5;
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.a5CRmain, 31.1);
  EXPECT_DOUBLE_EQ(s.a5mainCR, 31.1);
  // The CRIT DMG main stat is worked out even for a CRIT Rate circlet; a5mainCD is the part that
  // counts, and it stays 0.
  EXPECT_DOUBLE_EQ(s.a5CDmain, 62.2);
  EXPECT_DOUBLE_EQ(s.a5mainCD, 0.0);
}

TEST(CritStep, WeaponCritRateFollowsTheCurveWeaponCritDmgKeepsItsValue) {
  BuildState s = bareState();
  s.weapontoCRpercent = {{80, 22.1}};
  s.weaponCRpercent = 3.0;
  s.weaponCDpercent = 12.5;  // what an earlier run or weapon selection left
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.weaponCRpercent, 22.1);
  EXPECT_DOUBLE_EQ(s.weaponCDpercent, 12.5);
  EXPECT_NEAR(s.CDtotal, 78.8 + 12.5, 1e-9);

  s.weapontoCRpercent.clear();
  s.weapontoCDpercent = {{80, 44.2}};
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.weaponCRpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.weaponCDpercent, 44.2);
}

TEST(CritStep, InputsOutsideTheTablesContributeNothing) {
  BuildState s = bareState();
  // Unknown name, level, circlet rarity and circlet level are all missing keys, and a lookup that
  // finds nothing must add 0.
  s.character = "nobody";
  s.level = 85;
  s.cstar = 3;
  s.clv = 7;
  s.artifact5mainstatcat = 5;
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.CRbase, 5.0);
  EXPECT_DOUBLE_EQ(s.CDbase, 50.0);
  EXPECT_DOUBLE_EQ(s.a5CRmain, 0.0);
  EXPECT_DOUBLE_EQ(s.CRtotal, 5.0);

  s.character = "yoimiya";  // a row, but no entry at level 85
  buildcalc::crit(s);
  EXPECT_DOUBLE_EQ(s.CRbase, 5.0);
}

TEST(ShieldStep, ZhongliWavesTenacityAndGeoResonance) {
  BuildState s = bareState();
  s.character = "zhongli";
  s.zhonglieOn = true;
  s.zhongliresonantwavesstack = 5;
  s.tenacity4pOn = true;
  s.geo2On = true;
  buildcalc::shieldAndHealing(s);
  // Five waves give 25, the tenacity set 30 and the resonance 15.
  EXPECT_EQ(s.shieldbonus, 70.0);

  s.character = "ganyu";  // the waves need Zhongli himself
  s.bolide2pOn = true;
  s.weapon = "vortex";
  s.weaponref = 1;
  buildcalc::shieldAndHealing(s);
  EXPECT_EQ(s.shieldbonus, 15.0 + 30 + 35 + 20);
}

TEST(HealingStep, KokomiMoonglowOceanhued) {
  BuildState s = bareState();
  s.character = "kokomi";
  s.weapon = "moonglow";
  s.oceanhued2pOn = true;
  // A CRIT DMG circlet keeps its healing main stat out of healbonus, although a5HBmain is still
  // filled in.
  s.artifact5mainstatcat = 6;
  buildcalc::shieldAndHealing(s);
  EXPECT_DOUBLE_EQ(s.healbonus, 50.0);
  EXPECT_DOUBLE_EQ(s.a5HBmain, 35.9);

  s.artifact5mainstatcat = 7;
  s.maiden2pOn = true;
  buildcalc::shieldAndHealing(s);
  EXPECT_NEAR(s.healbonus, 50.0 + 35.9 + 15, 1e-9);
  EXPECT_EQ(s.incominghealbonus, 0.0);

  s.maiden4pOn = true;
  buildcalc::shieldAndHealing(s);
  EXPECT_EQ(s.incominghealbonus, 20.0);
  // Incoming healing stays out of healbonus and joins only in healtotal: 100.9 + 20 = 120.9.
  EXPECT_NEAR(s.healtotal, 50.0 + 35.9 + 15 + 20, 1e-9);
}

}  // namespace crit_shield_heal_test
