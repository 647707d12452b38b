#include <gtest/gtest.h>

#include <vector>

#include "engine/buildcalc/buildcalc.h"
#include "engine/damage/calc_dmg.h"

namespace {

double hit(const BuildState& s, std::vector<BaseSectionItem> terms, Element element,
           AttackKind kind, CritMode mode, const DmgOptions& options = {}) {
  return calcDMG(s, terms, {}, element, kind, mode, options);
}

// Relative tolerance: the figures are sums of reals added in a fixed order.
void expectFigure(double actual, double expected) {
  EXPECT_NEAR(actual, expected, expected * 1e-12) << "expected " << expected;
}

// Default build: Ganyu 80 (ATK 295, CRIT DMG 78.8), Amos' Bow 80 (ATK 532, ATK% 45.3, both
// passives, 1 stack), 5-star level-20 pieces: flower 4780 HP, plume 311 ATK, ATK% sands 46.6,
// cryo goblet 46.6, CRIT DMG circlet 62.2; four Blizzard pieces; Hilichurl (RES 10) at level 80.
//   atkbase   = 295 + 532 = 827
//   atktotal  = 827 + (827 x 45.3 / 100 + 311 + 827 x 46.6 / 100) = 827 + 1071.013 = 1898.013
//   CRtotal   = 5 + 20 + 20 (blizzard, frozen enemy) = 45; CDtotal = 78.8 + 62.2 = 141
//   charged   = 12 + 8 x 1 = 20 (amos); cryo = 46.6 + 15 (blizzard 2-piece) = 61.6
//   Frostflake Arrow at level 8 = 204.8 %; DEF factor 180 / 360; cryo RES factor 0.9
TEST(EndToEnd, DefaultGanyuChargedFrostflakeArrow) {
  BuildState s;
  buildcalc::buildcalc(s);
  ASSERT_DOUBLE_EQ(s.ganyuFrostflakeArrowDMG, 204.8);

  const double nonCritical = 1898.013 * 204.8 / 100 * (1 + 0.616 + 0.2) * 0.5 * 0.9;
  const std::vector<BaseSectionItem> arrow{{s.ganyuFrostflakeArrowDMG, TermType::allatk}};
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::nc), nonCritical);
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::c), nonCritical * 2.41);
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::exp),
               nonCritical * (1 + 1.41 * 45 / 100));
}

// The same Ganyu with team buffs: Bennett's burst (500 x 89.6 / 100 = 448 ATK), cryo resonance
// (+15 CRIT Rate), Zhongli's shield (cryo RES 10 - 20 = -10, factor 1 + 10 / 200 = 1.05) and
// her own Harmony talent (+20 cryo DMG).
//   atktotal = 1898.013 + 448 = 2346.013; CRtotal 60; cryo 81.6; charged 20
TEST(EndToEnd, GanyuWithTeamBuffs) {
  BuildState s;
  s.bennetqOn = true;
  s.cryo2On = true;
  s.zhonglieOn = true;
  s.ganyuharmonyOn = true;
  buildcalc::buildcalc(s);

  const double nonCritical = 2346.013 * 2.048 * (1 + 0.816 + 0.2) * 0.5 * 1.05;
  const std::vector<BaseSectionItem> arrow{{204.8, TermType::allatk}};
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::nc), nonCritical);
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::exp),
               nonCritical * (1 + 1.41 * 60 / 100));
  EXPECT_TRUE(s.buffsactive);
}

// Hu Tao 90 (HP 15552, ATK 106, CRIT DMG 88.4) with Staff of Homa 90 (ATK 608, CRIT DMG 66.2),
// pyro goblet, below half HP, in Paramita Papilio at skill level 8 (5.66 % of HP as ATK).
//   hptotal  = 15552 + (4780 + 20 / 100 x 15552) = 15552 + 7890.4 = 23442.4
//   atkbase  = 106 + 608 = 714
//   atkbonus = 311 + 714 x 46.6 / 100 + 23442.4 x 0.8 / 100 + 23442.4 x 1.0 / 100
//              + 23442.4 x 5.66 / 100 (below the cap 4 x 714)
//   pyro     = 46.6 + 33 (below half HP) = 79.6; CDtotal = 88.4 + 66.2 + 62.2 = 216.8
//   DEF factor 190 / (180 + 190); pyro RES factor 0.9
TEST(EndToEnd, HuTaoInParamitaBelowHalfHp) {
  BuildState s;
  s.character = "hutao";
  s.level = 90;
  s.weaponlv = 90;
  s.artifact4mainstatcat = 6;
  s.lowHPOn = true;
  s.hutaoparamitaOn = true;
  buildcalc::buildcalc(s);
  ASSERT_EQ(s.weapon, "homa");

  const double hp = 23442.4;
  const double atk = 714 + (311 + 332.724 + hp * 0.8 / 100 + hp * 1.0 / 100 + hp * 5.66 / 100);
  EXPECT_NEAR(s.hptotal, hp, 1e-9);
  EXPECT_NEAR(s.atktotal, atk, 1e-9);

  const double nonCritical = atk * 1.5 * (1 + 0.796) * (190.0 / 370) * 0.9;
  const std::vector<BaseSectionItem> terms{{150, TermType::allatk}};
  expectFigure(hit(s, terms, Element::pyro, AttackKind::other, CritMode::nc), nonCritical);
  expectFigure(hit(s, terms, Element::pyro, AttackKind::other, CritMode::c), nonCritical * 3.168);
  expectFigure(hit(s, terms, Element::pyro, AttackKind::other, CritMode::exp),
               nonCritical * (1 + 2.168 * 45 / 100));
}

// After a first run as Ganyu (which selects Amos' Bow), the custom character at 90 (no base
// stats) keeps that bow, here at level 90 (ATK 608, ATK% 49.6), with an Elemental Mastery sands
// (187) and Aggravate on.
//   atktotal     = 608 + (608 x 49.6 / 100 + 311) = 1220.568
//   aggravateadd = 723 x 2 x 1.15 x (100 x (1 + 5 x 187 / 1387)) / 100
//   under "em100" the addition uses 5 x 287 / 1487 instead
//   CRtotal 45, CDtotal 50 + 62.2; electro bonus 0; "other" hits take no kind bonus
TEST(EndToEnd, CustomCharacterElectroHitWithAggravate) {
  BuildState s;
  buildcalc::buildcalc(s);
  s.character = "diy";
  s.level = 90;
  s.weaponlv = 90;
  s.artifact3mainstatcat = 4;
  s.aggravateOn = true;
  buildcalc::buildcalc(s);
  ASSERT_EQ(s.EMtotal, 187);

  const double aggravate = 723.0 * 2 * 1.15 * (100 * (1 + 935.0 / 1387)) / 100;
  const double aggravateEm100 = 723.0 * 2 * 1.15 * (1 + 1435.0 / 1487);
  const double def = 190.0 / 370;
  const std::vector<BaseSectionItem> terms{{150, TermType::allatk}};
  const double nonCritical = (aggravate + 1220.568 * 1.5) * def * 0.9;
  expectFigure(hit(s, terms, Element::electro, AttackKind::other, CritMode::nc), nonCritical);
  expectFigure(hit(s, terms, Element::electro, AttackKind::other, CritMode::exp),
               nonCritical * (1 + 1.122 * 45 / 100));
  expectFigure(hit(s, terms, Element::electro, AttackKind::other, CritMode::nc,
                   {.bonusstring = Probe::em100}),
               (aggravateEm100 + 1220.568 * 1.5) * def * 0.9);
  expectFigure(
      hit(s, terms, Element::electro, AttackKind::other, CritMode::nc, {.ignorereaction = true}),
      1220.568 * 1.5 * def * 0.9);
}

// Reactions and procs through a whole run: default Ganyu (EM 0, level 80: base 538) and the
// every-run Skyward Harp proc (125 % of 1898.013 ATK, no physical bonus, DEF 0.5, RES 0.9).
TEST(EndToEnd, DefaultBuildReactionsAndHarpProc) {
  BuildState s;
  buildcalc::buildcalc(s);
  EXPECT_DOUBLE_EQ(s.meltbonus, 100.0);
  expectFigure(s.superconductDMG, 538 * 0.9);
  expectFigure(s.swirlcryoDMG, 538 * 1.2 * 0.9);
  EXPECT_EQ(s.aggravateadd, 0.0);
  const double harp = 1898.013 * 1.25 * 0.5 * 0.9;
  expectFigure(s.skywardharpDMGnc, harp);
  expectFigure(s.skywardharpDMGc, harp * 2.41);
  expectFigure(s.skywardharpDMGexp, harp * (1 + 1.41 * 45 / 100));
}

}  // namespace
