/*
 * Checks buildcalc::fixedHitsAndProcs against hand-worked figures for weapon procs and for
 * character heals, shields and energy restoration. procState supplies a state whose totals are
 * already filled in; a test adjusts a few inputs, runs the function and reads the results from the
 * same BuildState. Because inputs and outputs share that object, several tests run the function
 * twice to see which figures are recomputed and which stay after a change of weapon or character.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/buildcalc/sections.h"

namespace {

// Levels 90 against 90 without DEF reduction (DEF factor 0.5), 1000 ATK, no DMG bonus, RES 1.
BuildState procState(const std::string& weapon, int refinement) {
  BuildState s;
  s.character = "ganyu";
  s.weapon = weapon;
  s.weaponref = refinement;
  s.level = 90;
  s.enemylv = 90;
  s.defreductiontotal = 0;
  s.atktotal = 1000;
  // With these two values a critical hit is twice the non-critical one, and the expected hit is 1
  // + 0.5 x 1 = 1.5 times it.
  s.CRtotal = 50;
  s.CDtotal = 100;
  s.physicalDMGbonus = 0;
  s.allDMGbonus = 0;
  s.physicalRESfactor = 1.0;
  return s;
}

struct ProcRow {
  const char* weapon;
  int refinement;
  // A pointer to a ReactionResults member can be applied to a BuildState because BuildState
  // derives from it. Naming the member lets one weapon have separate rows for its plain and cryo
  // figures.
  double ReactionResults::*nonCritical;
  double percent;
};

// Non-critical proc = 1000 x P / 100 x 0.5.
TEST(WeaponProcs, PercentOfAtkByWeaponAndRefinement) {
  const ProcRow rows[] = {
      {"skywardharp", 1, &ReactionResults::skywardharpDMGnc, 125},
      {"skywardharp", 5, &ReactionResults::skywardharpDMGnc, 125},
      {"skywardpride", 1, &ReactionResults::skywardprideDMGnc, 80},
      {"skywardpride", 5, &ReactionResults::skywardprideDMGnc, 160},
      {"sealord", 1, &ReactionResults::sealordDMGnc, 100},
      {"sealord", 5, &ReactionResults::sealordDMGnc, 200},
      {"theviridescenthunt", 3, &ReactionResults::theviridescenthuntDMGnc, 60},
      {"crescentpike", 1, &ReactionResults::crescentpikeDMGnc, 20},
      {"crescentpike", 5, &ReactionResults::crescentpikeDMGnc, 40},
      {"dragonspine", 1, &ReactionResults::dragonspineDMGnc, 80},
      {"dragonspine", 1, &ReactionResults::dragonspinecryoDMGnc, 200},
      {"dragonspine", 5, &ReactionResults::dragonspinecryoDMGnc, 360},
      {"snowtomb", 2, &ReactionResults::snowtombDMGnc, 95},
      {"snowtomb", 2, &ReactionResults::snowtombcryoDMGnc, 240},
      {"skywardblade", 1, &ReactionResults::skywardbladeDMGnc, 20},
      {"skywardblade", 5, &ReactionResults::skywardbladeDMGnc, 40},
      {"skywardspine", 1, &ReactionResults::skywardspineDMGnc, 40},
      {"skywardspine", 5, &ReactionResults::skywardspineDMGnc, 100},
  };
  for (const ProcRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.weapon << " r" << row.refinement);
    BuildState s = procState(row.weapon, row.refinement);
    buildcalc::fixedHitsAndProcs(s);
    EXPECT_NEAR(s.*row.nonCritical, 1000 * row.percent / 100 * 0.5, 1e-9);
  }
}

// The bonus multiplier is g = 1 + (all + physical - own passive) / 100, the passive being 12 at
// refinement 1 and 24 at 5. Thus {1, 0, 0} gives 0.88 and {5, 24, 10} gives 1 + (24 + 10 - 24) /
// 100 = 1.1.
TEST(WeaponProcs, SkywardAtlasDiscountsItsOwnPassive) {
  const struct {
    int refinement;
    double allBonus;
    double physicalBonus;
    double g;
  } cases[] = {{1, 12, 0, 1.0}, {1, 0, 0, 0.88}, {5, 24, 10, 1.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refinement);
    BuildState s = procState("skywardatlas", c.refinement);
    s.allDMGbonus = c.allBonus;
    s.physicalDMGbonus = c.physicalBonus;
    buildcalc::fixedHitsAndProcs(s);
    const double p = (40 * c.refinement + 120) / 100.0;
    EXPECT_NEAR(s.skywardatlasDMGnc, 1000 * p * c.g * 0.5, 1e-9);
    EXPECT_NEAR(s.skywardatlasDMGc, 1000 * p * 2 * c.g * 0.5, 1e-9);
  }
}

TEST(WeaponProcs, TripleUsesBonusDefAndResistance) {
  BuildState s = procState("skywardpride", 1);  // 80 %
  s.physicalDMGbonus = 30;
  s.allDMGbonus = 10;
  s.level = 80;
  s.enemylv = 100;
  s.defreductiontotal = 20;
  s.physicalRESfactor = 1.1;
  buildcalc::fixedHitsAndProcs(s);
  // Level 80 against 100 with 20 % reduction: 180 / (160 + 180) = 0.529. The bonuses add up before
  // they multiply, 1 + 0.3 + 0.1 = 1.4, so the non-critical hit is about 652.2.
  const double d = 180.0 / (0.8 * 200 + 100 + 80);
  const double nonCritical = 1000 * 0.8 * 1.4 * d * 1.1;
  EXPECT_NEAR(s.skywardprideDMGnc, nonCritical, 1e-9);
  EXPECT_NEAR(s.skywardprideDMGc, nonCritical * 2, 1e-9);
  EXPECT_NEAR(s.skywardprideDMGexp, nonCritical * 1.5, 1e-9);
}

TEST(WeaponProcs, ExpectedEqualsCriticalAtFullCritRate) {
  // 130 must count as 100; uncapped, the expected figure would exceed the critical one.
  for (double critRate : {100.0, 130.0}) {
    BuildState s = procState("skywardharp", 1);
    s.CRtotal = critRate;
    s.CDtotal = 88.4;
    buildcalc::fixedHitsAndProcs(s);
    EXPECT_NEAR(s.skywardharpDMGexp, s.skywardharpDMGc, 1e-9) << critRate;
  }
}

// A negative CRIT Rate counts as 0, as in the damage formula: the expected figure is never
// below the non-critical one.
TEST(WeaponProcs, NegativeCritRateIsClampedToZero) {
  BuildState s = procState("skywardatlas", 1);
  s.CRtotal = -10;
  s.CDtotal = 50;
  buildcalc::fixedHitsAndProcs(s);
  EXPECT_GT(s.skywardatlasDMGnc, 0.0);
  EXPECT_DOUBLE_EQ(s.skywardatlasDMGexp, s.skywardatlasDMGnc);
}

TEST(WeaponProcs, DefFactorAtEqualLevelsIsOneHalf) {
  BuildState s = procState("skywardharp", 1);
  buildcalc::fixedHitsAndProcs(s);
  EXPECT_DOUBLE_EQ(s.skywardharpDMGnc, 1000 * 1.25 * 0.5);
}

// A DEF reduction above 100 counts as 100, so the DEF factor stays at most 1.
TEST(WeaponProcs, DefReductionAboveOneHundredCountsAsOneHundred) {
  // At 100 the enemy term vanishes: 190 / (0 + 190) = 1. Uncapped, 130 would give 190 / (-57 +
  // 190), about 1.43.
  for (int reduction : {100, 130, 160}) {
    BuildState s = procState("skywardharp", 1);
    s.defreductiontotal = reduction;
    buildcalc::fixedHitsAndProcs(s);
    EXPECT_DOUBLE_EQ(s.skywardharpDMGnc, 1000 * 1.25 * 1.0) << reduction;
  }
}

TEST(WeaponProcs, OwnWeaponTriplesKeepTheirLastValue) {
  BuildState s = procState("skywardpride", 1);
  buildcalc::fixedHitsAndProcs(s);
  const double pride = s.skywardprideDMGnc;
  ASSERT_GT(pride, 0.0);

  // Both the weapon and the ATK change, so a recomputed pride proc would be 800 instead of the 400
  // kept from the first run.
  s.weapon = "amos";
  s.atktotal = 2000;
  buildcalc::fixedHitsAndProcs(s);
  EXPECT_EQ(s.skywardprideDMGnc, pride);
  // These weapons were not equipped in either run, so their figures still hold the initial zero.
  EXPECT_EQ(s.sealordDMGnc, 0.0);
  EXPECT_EQ(s.dragonspinecryoDMGexp, 0.0);
  // Harp, blade and spine are recomputed whatever the weapon.
  EXPECT_DOUBLE_EQ(s.skywardharpDMGnc, 2000 * 1.25 * 0.5);
  EXPECT_DOUBLE_EQ(s.skywardbladeDMGnc, 2000 * 0.20 * 0.5);
  EXPECT_DOUBLE_EQ(s.skywardspineDMGnc, 2000 * 0.40 * 0.5);
}

// Each point of Energy Recharge above 100 is worth 0.6 % bonus: 180 gives 80 x 0.6 = 48, which
// turns the base of 2.5 into 3.7.
TEST(FixedHits, RaidenRestorationBonusFromEnergyRecharge) {
  const struct {
    double er;
    double bonus;
  } cases[] = {{100, 0}, {250, 90}, {180, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.er);
    BuildState s = procState("engulfinglightning", 1);
    s.character = "raiden";
    s.ERtotal = c.er;
    s.raidenMusouIsshinEnergyRestoration = 2.5;
    buildcalc::fixedHitsAndProcs(s);
    EXPECT_NEAR(s.raidenRestorationBonus, c.bonus, 1e-9);
    EXPECT_NEAR(s.raidenRestoration, (1 + c.bonus / 100) * 2.5, 1e-9);
  }
}

TEST(FixedHits, KokomiConstellationTwoRaisesBothHeals) {
  BuildState s = procState("moonglow", 1);
  s.character = "kokomi";
  s.hptotal = 40000;
  s.healbonus = 25;
  s.incominghealbonus = 15;
  s.kokomiKurageRegeneration = 7.0;
  s.kokomiKurageRegenerationPlus = 800;
  s.kokomiNereidsAscensionRegeneration = 1.5;
  s.kokomiNereidsAscensionRegenerationPlus = 150;
  buildcalc::fixedHitsAndProcs(s);
  // The healing and incoming healing bonuses add up, 1 + 0.25 + 0.15 = 1.4, so this heal is 3600 x
  // 1.4 = 5040.
  EXPECT_NEAR(s.kokomiKurageHeal, (40000 * 0.07 + 800) * 1.4, 1e-9);
  EXPECT_NEAR(s.kokomiBurstHeal, (40000 * 0.015 + 150) * 1.4, 1e-9);

  // The constellation raises the HP percentages, from 7 to 11.5 and from 1.5 to 2.1, and leaves
  // the flat parts alone: the first heal becomes 5400 x 1.4 = 7560.
  s.kokomic2On = true;
  buildcalc::fixedHitsAndProcs(s);
  EXPECT_NEAR(s.kokomiKurageHeal, (40000 * 0.115 + 800) * 1.4, 1e-9);
  EXPECT_NEAR(s.kokomiBurstHeal, (40000 * 0.021 + 150) * 1.4, 1e-9);
}

TEST(FixedHits, ZhongliShieldAndGanyuLotus) {
  BuildState s = procState("homa", 1);
  s.character = "zhongli";
  s.hptotal = 50000;
  s.shieldbonus = 20;
  s.zhongliShieldBaseAbsorption = 2000;
  s.zhongliAdditionalShieldAbsorption = 20;
  buildcalc::fixedHitsAndProcs(s);
  // (2000 + 10000) x 1.2 x 1.5 = 21600. The additional absorption is a percentage of max HP and
  // joins the base before the shield bonus multiplies.
  EXPECT_NEAR(s.zhongliShieldHP, (2000 + 0.2 * 50000) * 1.2 * 1.5, 1e-9);

  s.character = "ganyu";
  s.hptotal = 15000;
  s.ganyuTrailOfTheQilinHP = 120;
  buildcalc::fixedHitsAndProcs(s);
  EXPECT_NEAR(s.ganyuQilinHP, 18000, 1e-9);
}

TEST(FixedHits, FiguresOfAnotherCharacterKeepTheirLastValue) {
  BuildState s = procState("amos", 1);
  s.hptotal = 15000;
  s.ganyuTrailOfTheQilinHP = 120;
  buildcalc::fixedHitsAndProcs(s);
  ASSERT_NEAR(s.ganyuQilinHP, 18000, 1e-9);

  // HP doubles along with the change of character, so a recomputed lotus would show 36000 rather
  // than 18000.
  s.character = "raiden";
  s.hptotal = 30000;
  s.ERtotal = 200;
  buildcalc::fixedHitsAndProcs(s);
  EXPECT_NEAR(s.ganyuQilinHP, 18000, 1e-9);
  EXPECT_EQ(s.zhongliShieldHP, 0.0);
  EXPECT_EQ(s.kokomiKurageHeal, 0.0);
}

}  // namespace
