/*
 * Checks calcDMG, which turns one hit into a number, against results worked out by hand. The terms
 * and any flat additions from team buffs, weapon, set or reaction are summed, then multiplied by
 * one plus the DMG bonuses, by the DEF and RES factors and, outside nc mode, by a CRIT factor.
 * Most checks sit in one table whose cases each adjust a fresh plainState. The tests after it
 * cover what the table can't show well: probes in critical mode, DEF reduction above 100, team
 * buff levels outside their tables, and the rounding of percents.
 */
#include "engine/damage/calc_dmg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace calc_dmg_test {

// Character and enemy at level 90 (DEF factor 0.5), every RES factor 1, no DMG bonus,
// CRIT Rate 50, CRIT DMG 100, the default weapon "amos" (no flat addition).
BuildState plainState() {
  // The DEF factor is (90 + 100) / ((90 + 100) + (90 + 100)) = 0.5. A flat 1000 therefore gives
  // 500 in nc, 750 in exp and 1000 in c, and the cases below start from these figures.
  BuildState s;
  s.level = 90;
  s.enemylv = 90;
  s.defreductiontotal = 0;
  s.physicalRESfactor = s.pyroRESfactor = s.hydroRESfactor = s.dendroRESfactor = 1.0;
  s.electroRESfactor = s.anemoRESfactor = s.cryoRESfactor = s.geoRESfactor = 1.0;
  s.CRtotal = 50;
  s.CDtotal = 100;
  // Base ATK differs from total ATK on purpose of the probes: atk10 adds 10% of 900, which is 90,
  // and not 10% of 2000.
  s.atkbase = 900;
  s.atktotal = 2000;
  s.deftotal = 1000;
  s.hptotal = 20000;
  s.EMtotal = 200;
  s.weapon = "amos";
  s.echo4pOn = false;
  return s;
}

// A fix term is an amount and not a percent of a stat, so the result shows the factors alone.
const BaseSectionItem kFix1000[] = {{1000, TermType::fix}};

// The table fills these fields by position, so their order must match every row. The setup is a
// plain function pointer, which a lambda converts to as long as it captures nothing.
struct DmgCase {
  const char* name;
  void (*setup)(BuildState&);
  std::vector<BaseSectionItem> terms;
  std::vector<double> extraBonuses;
  Element element;
  AttackKind kind;
  CritMode mode;
  DmgOptions options;
  double expected;
};

// Stands in for rows that need no change, so the loop can call setup without a null check.
void nothing(BuildState&) {}

TEST(CalcDmg, TableOfCases) {
  using enum Element;
  using enum AttackKind;
  using enum CritMode;
  // The expected values are written as formulas to show which factor a row is about. For example,
  // exp mode with 20 extra CRIT DMG and 10 extra CRIT Rate gives 500 * (1 + 1.2 * 0.6) = 860. Rows
  // with empty terms start from a base of 0, so their whole result comes from the flat addition
  // under test.
  const std::vector<DmgCase> cases = {
      {"levels 90/90 give D = 0.5",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       nc,
       {},
       500},
      {"ignoreDef 60 gives D = 190/266",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       nc,
       {.ignoreDef = 60},
       1000.0 * 190 / 266},
      {"DEF reduction 50",
       [](BuildState& s) { s.defreductiontotal = 50; },
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       nc,
       {},
       1000.0 * 190 / (0.5 * 190 + 190)},
      {"RES factor multiplies",
       [](BuildState& s) { s.pyroRESfactor = 0.9; },
       {{1000, TermType::fix}},
       {},
       pyro,
       other,
       nc,
       {},
       450},
      {"critical mode",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       c,
       {.alonebonusCD = 20},
       500 * 2.2},
      {"expected mode",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {.alonebonusCD = 20, .alonebonusCR = 10},
       500 * (1 + 1.2 * 60 / 100)},
      {"expected CRIT Rate above 100 counts 100",
       [](BuildState& s) { s.CRtotal = 120; },
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {},
       500 * 2.0},
      {"expected CRIT Rate below 0 counts 0",
       [](BuildState& s) { s.CRtotal = -5; },
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {},
       500},
      {"cr10 raises the expected CRIT Rate",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {.bonusstring = Probe::cr10},
       500 * 1.6},
      {"cr39",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {.bonusstring = Probe::cr39},
       500 * (1 + 53.9 / 100)},
      {"cd10",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {.bonusstring = Probe::cd10},
       500 * 1.55},
      {"cd78",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       exp,
       {.bonusstring = Probe::cd78},
       500 * (1 + 107.8 / 100 * 50 / 100)},
      {"atk10 on allatk 200",
       nothing,
       {{200, TermType::allatk}},
       {},
       physical,
       other,
       nc,
       {.bonusstring = Probe::atk10},
       2 * (2000 + 90) * 0.5},
      {"atk58 on allatk 200",
       nothing,
       {{200, TermType::allatk}},
       {},
       physical,
       other,
       nc,
       {.bonusstring = Probe::atk58},
       2 * (2000 + 52.2) * 0.5},
      {"em100 adds 50 to allEM 50",
       nothing,
       {{50, TermType::allEM}},
       {},
       physical,
       other,
       nc,
       {.bonusstring = Probe::em100},
       (100 + 50) * 0.5},
      {"em23 on allEM 100",
       nothing,
       {{100, TermType::allEM}},
       {},
       physical,
       other,
       nc,
       {.bonusstring = Probe::em23},
       223 * 0.5},
      {"dmg10 adds 0.1",
       nothing,
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       nc,
       {.bonusstring = Probe::dmg10},
       1100 * 0.5},
      {"extra bonus 15 and 7.5",
       nothing,
       {{1000, TermType::fix}},
       {15, 7.5},
       physical,
       other,
       nc,
       {},
       1225 * 0.5},
      {"every term type adds, several of one type too",
       nothing,
       {{100, TermType::allatk},
        {10, TermType::alldef},
        {1, TermType::allHP},
        {50, TermType::allEM},
        {30, TermType::fix},
        {30, TermType::fix}},
       {},
       physical,
       other,
       nc,
       {},
       (2000 + 100 + 200 + 100 + 60) * 0.5},
      {"other takes only allDMGbonus",
       [](BuildState& s) {
         // All five kind bonuses and a weapon with a flat addition are set, so that if one leaked
         // into kind other the result would rise above 1000 * 1.2 * 0.5 = 600.
         s.normalDMGbonus = s.chargedDMGbonus = s.plungeDMGbonus = 40;
         s.skillDMGbonus = s.burstDMGbonus = 40;
         s.allDMGbonus = 20;
         s.weapon = "redhorn";
       },
       {{1000, TermType::fix}},
       {},
       physical,
       other,
       nc,
       {},
       1200 * 0.5},
      {"kind and element bonus",
       [](BuildState& s) {
         // Element, kind and general bonuses add up before they multiply: 1 + 0.466 + 0.4 + 0.1 =
         // 1.966, which gives 983. Multiplying them one after another would give more.
         s.burstDMGbonus = 40;
         s.geoDMGbonus = 46.6;
         s.allDMGbonus = 10;
       },
       {{1000, TermType::fix}},
       {},
       geo,
       burst,
       nc,
       {},
       1000 * (1 + 0.466 + 0.4 + 0.1) * 0.5},
      {"empty terms still take the Shenhe quill",
       [](BuildState& s) {
         // At level 8 the quill adds 73.05% of shenheatk: 2700 gives 1972.35, then the DEF factor
         // 0.5 and the expected CRIT factor 1.5 apply to it as to any term.
         s.shenheepressOn = true;
         s.shenheatk = 2700;
         s.shenheelv = 8;
       },
       {},
       {},
       cryo,
       other,
       exp,
       {},
       2700 * 73.05 / 100 * 0.5 * 1.5},
      {"held Shenhe skill counts too",
       [](BuildState& s) {
         // The hold flag alone is enough. Level 1 gives 45.66% of 3000 = 1369.8, halved to 684.9.
         s.shenheeholdOn = true;
         s.shenheatk = 3000;
         s.shenheelv = 1;
       },
       {},
       {},
       cryo,
       other,
       nc,
       {},
       3000 * 45.66 / 100 * 0.5},
      {"Shenhe quill only on cryo",
       [](BuildState& s) { s.shenheepressOn = true; },
       {},
       {},
       physical,
       other,
       nc,
       {},
       0},
      {"Faruzan on anemo",
       [](BuildState& s) { s.faruzantalentOn = true; },
       {},
       {},
       anemo,
       skill,
       nc,
       {},
       761 * 32 / 100.0 * 0.5},
      {"Yun Jin on normal hits",
       [](BuildState& s) {
         // Level and party number each add to the percent of DEF: 51.46 + 7.5 = 58.96, so DEF 2000
         // adds 1179.2 before the factor of 0.5. The DEF is yunjindef, not the character's own
         // deftotal of 1000.
         s.yunjinqOn = true;
         s.yunjindef = 2000;
         s.yunjinqlv = 8;
         s.yunjinpartynum = 3;
       },
       {},
       {},
       geo,
       normal,
       nc,
       {},
       2000 * (51.46 + 7.5) / 100 * 0.5},
      {"Yun Jin not on charged hits",
       [](BuildState& s) { s.yunjinqOn = true; },
       {},
       {},
       geo,
       charged,
       nc,
       {},
       0},
      {"redhorn on normal",
       [](BuildState& s) { s.weapon = "redhorn"; },
       {},
       {},
       geo,
       normal,
       nc,
       {},
       1000 * 40 / 100.0 * 0.5},
      {"redhorn on charged, refinement 5",
       [](BuildState& s) {
         // Refinement 5 adds 80% of DEF 1000, twice the 40% of the row before, so the result is
         // 400.
         s.weapon = "redhorn";
         s.weaponref = 5;
       },
       {},
       {},
       geo,
       charged,
       nc,
       {},
       1000 * 80 / 100.0 * 0.5},
      {"redhorn not on skill",
       [](BuildState& s) { s.weapon = "redhorn"; },
       {},
       {},
       geo,
       skill,
       nc,
       {},
       0},
      {"moonglow on normal",
       [](BuildState& s) { s.weapon = "moonglow"; },
       {},
       {},
       hydro,
       normal,
       nc,
       {},
       20000 * 1.0 / 100 * 0.5},
      {"moonglow not on charged",
       [](BuildState& s) { s.weapon = "moonglow"; },
       {},
       {},
       hydro,
       charged,
       nc,
       {},
       0},
      {"echo adds nothing non-critical",
       [](BuildState& s) { s.echo4pOn = true; },
       {},
       {},
       physical,
       normal,
       nc,
       {},
       0},
      {"echo critical",
       [](BuildState& s) { s.echo4pOn = true; },
       {},
       {},
       physical,
       normal,
       c,
       {},
       2000 * 70 / 100.0 * 0.5 * 2},
      {"echo expected",
       [](BuildState& s) { s.echo4pOn = true; },
       {},
       {},
       physical,
       normal,
       exp,
       {},
       2000 * 35.28 / 100 * 0.5 * 1.5},
      {"foliar on skill, raised by em100",
       [](BuildState& s) {
         // The probe has to reach the weapon's addition as well as the EM terms: EM becomes 200 +
         // 100 = 300, and 120% of it is 360, halved to 180. Without the probe it would be 120.
         s.weapon = "foliar";
         s.foliarpassiveOn = true;
       },
       {},
       {},
       dendro,
       skill,
       nc,
       {.bonusstring = Probe::em100},
       1.2 * 300 * 0.5},
      {"foliar needs its toggle",
       [](BuildState& s) {
         // Holding the weapon is not enough; with its passive off nothing is added, even on a
         // normal hit.
         s.weapon = "foliar";
         s.foliarpassiveOn = false;
       },
       {},
       {},
       dendro,
       normal,
       nc,
       {},
       0},
      {"hunter on charged",
       [](BuildState& s) {
         // At refinement 2 the addition is 200% of EM 200 = 400, halved to 200.
         s.weapon = "hunter";
         s.hunterpassiveOn = true;
         s.weaponref = 2;
       },
       {},
       {},
       dendro,
       charged,
       nc,
       {},
       200 * 200 / 100.0 * 0.5},
      {"aggravate on electro",
       [](BuildState& s) {
         // The two additions differ, so picking the em100 variant without a probe would show up as
         // 600.
         s.aggravateadd = 1000;
         s.aggravateaddem100 = 1200;
       },
       {},
       {},
       electro,
       other,
       nc,
       {},
       500},
      {"aggravate variant under em100",
       [](BuildState& s) {
         // Same build as the row before, but the probe now selects the em100 variant: 1200 * 0.5 =
         // 600. The addition is stored per probe, not scaled inside calcDMG.
         s.aggravateadd = 1000;
         s.aggravateaddem100 = 1200;
       },
       {},
       {},
       electro,
       other,
       nc,
       {.bonusstring = Probe::em100},
       600},
      {"ignorereaction drops aggravate, probe or not",
       [](BuildState& s) { s.aggravateadd = s.aggravateaddem100 = s.aggravateaddem23 = 1000; },
       {},
       {},
       electro,
       other,
       nc,
       {.bonusstring = Probe::em23, .ignorereaction = true},
       0},
      {"spread variant under em23",
       [](BuildState& s) {
         // The plain addition would give 400, so 450 proves that the em23 variant was read.
         s.spreadadd = 800;
         s.spreadaddem23 = 900;
       },
       {},
       {},
       dendro,
       other,
       nc,
       {.bonusstring = Probe::em23},
       450},
  };
  // The loop variable hides CritMode::c, which using enum brought into the function; inside the
  // loop c is the row.
  for (const DmgCase& c : cases) {
    // A new build for every row keeps one setup from leaking into the next.
    BuildState s = plainState();
    c.setup(s);
    const double got = calcDMG(s, c.terms, c.extraBonuses, c.element, c.kind, c.mode, c.options);
    // The tolerance grows with the expected value but never drops below 1e-9, so rows that expect
    // 0 can still be compared.
    EXPECT_NEAR(got, c.expected, 1e-9 * std::max(1.0, std::abs(c.expected))) << c.name;
  }
}

// A critical hit has already landed, so CRIT Rate has no say: 1000 * 0.5 * 2 = 1000 with or
// without the extra 40. The two CRIT DMG probes leave this mode alone as well, though alonebonusCD
// does count in it, as the table shows.
TEST(CalcDmg, CriticalModeIgnoresAloneCritRateAndEveryProbe) {
  BuildState s = plainState();
  const double plain = calcDMG(s, kFix1000, {}, Element::physical, AttackKind::other, CritMode::c);
  EXPECT_DOUBLE_EQ(plain, 1000.0);
  for (const Probe probe : {Probe::cr10, Probe::cr39, Probe::cd10, Probe::cd78}) {
    EXPECT_EQ(calcDMG(s, kFix1000, {}, Element::physical, AttackKind::other, CritMode::c,
                      {.alonebonusCR = 40, .bonusstring = probe}),
              plain)
        << static_cast<int>(probe);
  }
}

// Extra bonuses are percents held as doubles, so a 15 converted from an integer is the same input
// as 15.0, and both give 1000 * 1.15 * 0.5 = 575.
TEST(CalcDmg, IntegerAndRealExtraBonusesCountAlike) {
  BuildState s = plainState();
  const std::vector<double> fromInteger = {static_cast<double>(15)};
  const std::vector<double> fromReal = {15.0};
  EXPECT_EQ(calcDMG(s, kFix1000, fromInteger, Element::pyro, AttackKind::normal, CritMode::nc),
            calcDMG(s, kFix1000, fromReal, Element::pyro, AttackKind::normal, CritMode::nc));
  EXPECT_DOUBLE_EQ(calcDMG(s, kFix1000, fromReal, Element::pyro, AttackKind::normal, CritMode::nc),
                   1150 * 0.5);
}

TEST(CalcDmg, ReductionAboveOneHundredCountsAsOneHundred) {
  BuildState s = plainState();
  // A low level against a high enemy makes the case sharp. The denominator is (1 - reduction) *
  // 200 + 101, so 160% would give -120 + 101 = -19 and negative damage, while 100% gives 101 / 101
  // = 1.
  s.level = 1;
  s.enemylv = 100;  // unclamped, 160 would make the denominator -19
  s.defreductiontotal = 100;
  const double atHundred =
      calcDMG(s, kFix1000, {}, Element::physical, AttackKind::other, CritMode::nc);
  EXPECT_DOUBLE_EQ(atHundred, 1000.0);
  s.defreductiontotal = 160;
  const double atHundredSixty =
      calcDMG(s, kFix1000, {}, Element::physical, AttackKind::other, CritMode::nc);
  EXPECT_TRUE(std::isfinite(atHundredSixty));
  EXPECT_GE(atHundredSixty, 0.0);
  // Exact equality is meant: both calls must use the same reduction of 100.
  EXPECT_EQ(atHundredSixty, atHundred);
  // The limit applies inside the calculation and is not written back to the build.
  EXPECT_EQ(s.defreductiontotal, 160);
}

// A cryo normal hit qualifies for both buffs, so both lookups are tried with a level of 99 and a
// party number of 0. Each must add exactly 0 instead of reading past its table.
TEST(CalcDmg, TeamBuffLevelsOutsideTheirTablesAddNothing) {
  BuildState s = plainState();
  s.shenheepressOn = true;
  s.shenheelv = 99;
  s.yunjinqOn = true;
  s.yunjinpartynum = 0;
  EXPECT_EQ(calcDMG(s, {}, {}, Element::cryo, AttackKind::normal, CritMode::exp), 0.0);
}

// A share read off a percent is the double its decimal names, where the division by 100 would
// land one step off.
TEST(DamageTypes, ShareOfAPercentIsTheDoubleItsDecimalNames) {
  struct Case {
    double percent;
    double share;
  };
  // EXPECT_EQ compares doubles exactly here, since the point is the last bit; a near comparison
  // would pass for the plain division too.
  for (const Case& c : {Case{5.8, 0.058}, Case{7.3, 0.073}, Case{6.5, 0.065}, Case{10, 0.1}})
    EXPECT_EQ(shareOfPercent(c.percent), c.share) << c.percent;
  // Shows that the difference is real: 5.8 / 100 is not the double written as 0.058.
  EXPECT_NE(5.8 / 100, 0.058);
}

}  // namespace calc_dmg_test
