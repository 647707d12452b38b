/*
 * Checks how buildcalc::reactions turns the mastery, set switches, HP and RES factors in a
 * BuildState into reaction multipliers, catalyze additions and damages. A test takes the neutral
 * state from levelNinetyState, changes the inputs it is about, calls reactions and reads the
 * results from the same object. Multipliers are percentages, so 100 means no bonus. Inputs and
 * outputs share one struct, so a second call on the same state shows which outputs are rewritten
 * and which survive.
 */
#include <gtest/gtest.h>

#include "engine/buildcalc/sections.h"

namespace {

// Level 90 (reaction base 723), no Elemental Mastery, no set effect, every RES factor 1.
BuildState levelNinetyState() {
  BuildState s;
  s.level = 90;
  s.EMtotal = 0;
  s.hptotal = 20000;
  // The switches are written out so that a test does not lean on the defaults of BuildState. The
  // character and flower4pstack are left alone; tests that need them set them.
  s.thunderbird4pOn = false;
  s.witch4pOn = false;
  s.flower4pOn = false;
  s.oceanhued4pOn = false;
  s.aggravateOn = false;
  s.spreadOn = false;
  s.niloudreamydanceOn = false;
  s.physicalRESfactor = s.pyroRESfactor = s.hydroRESfactor = 1.0;
  s.cryoRESfactor = s.electroRESfactor = s.dendroRESfactor = 1.0;
  return s;
}

TEST(Reactions, EveryMultiplierIsOneHundredAtZeroMastery) {
  BuildState s = levelNinetyState();
  buildcalc::reactions(s);
  EXPECT_EQ(s.amplifyingEMbonus, 0.0);
  EXPECT_EQ(s.transformativeEMbonus, 0.0);
  EXPECT_EQ(s.catalyzeEMbonus, 0.0);
  for (double multiplier :
       {s.vaporizebonus, s.meltbonus, s.aggravatebonus, s.spreadbonus, s.superconductbonus,
        s.overloadedbonus, s.electrochargedbonus, s.shatteredbonus, s.swirlbonus, s.burningbonus,
        s.bloombonus, s.hyperbloombonus, s.burgeonbonus}) {
    EXPECT_EQ(multiplier, 100.0);
  }
}

// The quotients fit 25 x EM / (9 x (EM + 1400)), 16 x EM / (EM + 2000) and 5 x EM / (EM + 1200) at
// mastery 1000. A rounded coefficient fails: 2.78 in place of 25 / 9 would give 1.1583 instead of
// 1.1574.
TEST(Reactions, MasteryBonusesAreQuotientsOfIntegers) {
  BuildState s = levelNinetyState();
  s.EMtotal = 1000;
  buildcalc::reactions(s);
  EXPECT_DOUBLE_EQ(s.amplifyingEMbonus, 25000.0 / 21600.0);
  EXPECT_DOUBLE_EQ(s.transformativeEMbonus, 16000.0 / 3000.0);
  EXPECT_DOUBLE_EQ(s.catalyzeEMbonus, 5000.0 / 2200.0);
  EXPECT_DOUBLE_EQ(s.vaporizebonus, 100 * (1 + 25000.0 / 21600.0));
  EXPECT_DOUBLE_EQ(s.swirlbonus, 100 * (1 + 16000.0 / 3000.0));
  EXPECT_DOUBLE_EQ(s.spreadbonus, 100 * (1 + 5000.0 / 2200.0));
}

TEST(Reactions, CatalyzeAdditionsAtLevelNinety) {
  BuildState s = levelNinetyState();
  s.aggravateOn = true;
  s.spreadOn = true;
  buildcalc::reactions(s);
  EXPECT_DOUBLE_EQ(s.aggravateadd, 723.0 * 2 * 1.15);
  EXPECT_DOUBLE_EQ(s.spreadadd, 723.0 * 2 * 1.25);
  // The probe variants shift only the catalyze bonus: 5 x 100 / 1300 and 5 x 23 / 1223.
  EXPECT_DOUBLE_EQ(s.aggravateaddem100, 723.0 * 2 * 1.15 * (1 + 500.0 / 1300));
  EXPECT_DOUBLE_EQ(s.aggravateaddem23, 723.0 * 2 * 1.15 * (1 + 115.0 / 1223));
  EXPECT_DOUBLE_EQ(s.spreadaddem100, 723.0 * 2 * 1.25 * (1 + 500.0 / 1300));
  EXPECT_DOUBLE_EQ(s.spreadaddem23, 723.0 * 2 * 1.25 * (1 + 115.0 / 1223));
}

TEST(Reactions, ThunderbirdRaisesAggravateButNotSpread) {
  BuildState s = levelNinetyState();
  s.aggravateOn = true;
  s.spreadOn = true;
  s.thunderbird4pOn = true;
  buildcalc::reactions(s);
  EXPECT_DOUBLE_EQ(s.aggravatebonus, 120.0);
  EXPECT_DOUBLE_EQ(s.aggravateadd, 723.0 * 2 * 1.15 * 120 / 100);
  // The set term joins the mastery term inside the bracket: 1662.9 x (1 + 0.3846 + 0.2) is about
  // 2635. Multiplying by 1.2 afterwards would give about 2763.
  EXPECT_DOUBLE_EQ(s.aggravateaddem100, 723.0 * 2 * 1.15 * (1 + 500.0 / 1300 + 0.2));
  EXPECT_DOUBLE_EQ(s.spreadbonus, 100.0);
  EXPECT_DOUBLE_EQ(s.spreadadd, 723.0 * 2 * 1.25);
}

TEST(Reactions, CatalyzeAdditionsAreZeroWhileTheirSwitchIsOff) {
  BuildState s = levelNinetyState();
  s.EMtotal = 800;
  s.thunderbird4pOn = true;
  s.aggravateOn = true;
  s.spreadOn = true;
  buildcalc::reactions(s);
  // The first run has to leave positive additions behind; otherwise zeros after the second run
  // would not prove that they were reset.
  ASSERT_GT(s.aggravateadd, 0.0);
  ASSERT_GT(s.spreadadd, 0.0);

  s.aggravateOn = false;
  s.spreadOn = false;
  buildcalc::reactions(s);
  for (double addition : {s.aggravateadd, s.aggravateaddem100, s.aggravateaddem23, s.spreadadd,
                          s.spreadaddem100, s.spreadaddem23}) {
    EXPECT_EQ(addition, 0.0);
  }
  EXPECT_GT(s.aggravatebonus, 100.0);  // the multiplier itself is still shown
}

TEST(Reactions, SetTermsOfThunderbirdAndWitch) {
  struct Case {
    bool thunderbird;
    bool witch;
    double overloaded, superconduct, electrocharged, burning, hyperbloom, burgeon, vaporize;
  };
  // Set terms add up instead of multiplying: with both sets overloaded is 100 x (1 + 0.4 + 0.4) =
  // 180, where chained factors would give 196.
  const Case cases[] = {
      {true, false, 140, 140, 140, 100, 140, 100, 100},
      {false, true, 140, 100, 100, 140, 100, 140, 115},
      {true, true, 180, 140, 140, 140, 140, 140, 115},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "thunderbird " << c.thunderbird << " witch " << c.witch);
    BuildState s = levelNinetyState();
    s.thunderbird4pOn = c.thunderbird;
    s.witch4pOn = c.witch;
    buildcalc::reactions(s);
    EXPECT_DOUBLE_EQ(s.overloadedbonus, c.overloaded);
    EXPECT_DOUBLE_EQ(s.superconductbonus, c.superconduct);
    EXPECT_DOUBLE_EQ(s.electrochargedbonus, c.electrocharged);
    EXPECT_DOUBLE_EQ(s.burningbonus, c.burning);
    EXPECT_DOUBLE_EQ(s.hyperbloombonus, c.hyperbloom);
    EXPECT_DOUBLE_EQ(s.burgeonbonus, c.burgeon);
    EXPECT_DOUBLE_EQ(s.vaporizebonus, c.vaporize);
    EXPECT_DOUBLE_EQ(s.meltbonus, c.vaporize);
    EXPECT_DOUBLE_EQ(s.shatteredbonus, 100.0);
    EXPECT_DOUBLE_EQ(s.swirlbonus, 100.0);
    EXPECT_DOUBLE_EQ(s.bloombonus, 100.0);
  }
}

TEST(Reactions, FlowerStacksRaiseTheDendroReactions) {
  const struct {
    int stacks;
    double term;
  } cases[] = {{0, 0.4}, {1, 0.5}, {2, 0.6}, {4, 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stacks);
    BuildState s = levelNinetyState();
    s.EMtotal = 500;
    s.flower4pOn = true;
    s.flower4pstack = c.stacks;
    s.thunderbird4pOn = true;
    buildcalc::reactions(s);
    // Mastery 500 gives 8000 / 2500 = 3.2. With two stacks bloom is 100 x (1 + 0.6 + 3.2) = 480,
    // hyperbloom adds thunderbird's 0.4 for 520, and overloaded ignores the stacks and stays at
    // 460.
    const double transformative = 16.0 * 500 / 2500;
    EXPECT_NEAR(s.bloombonus, 100 * (1 + c.term + transformative), 1e-9);
    EXPECT_NEAR(s.hyperbloombonus, 100 * (1.4 + c.term + transformative), 1e-9);
    EXPECT_NEAR(s.burgeonbonus, 100 * (1 + c.term + transformative), 1e-9);
    EXPECT_NEAR(s.overloadedbonus, 100 * (1.4 + transformative), 1e-9);
  }
}

TEST(Reactions, FlowerStacksCountOnlyWithTheSetEffect) {
  BuildState s = levelNinetyState();
  s.flower4pstack = 4;
  buildcalc::reactions(s);
  EXPECT_DOUBLE_EQ(s.bloombonus, 100.0);
}

TEST(Reactions, DamagesTakeTheirFactorAndTheResistanceOfTheirElement) {
  BuildState s = levelNinetyState();
  s.physicalRESfactor = 1.1;
  s.pyroRESfactor = 0.5;
  s.hydroRESfactor = 0.6;
  s.cryoRESfactor = 0.7;
  s.electroRESfactor = 0.8;
  s.dendroRESfactor = 0.3;
  buildcalc::reactions(s);
  // The rows copy the outputs, so the table must be built after reactions has run. The six RES
  // factors all differ, which exposes a damage that reads the wrong element. In the burning row
  // the first 0.5 is the reaction's own factor and the second is pyro RES.
  const struct {
    const char* name;
    double value;
    double expected;
  } rows[] = {
      {"superconduct", s.superconductDMG, 723 * 1 * 0.7},
      {"overloaded", s.overloadedDMG, 723 * 4 * 0.5},
      {"bloom", s.bloomDMG, 723 * 4 * 0.3},
      {"hyperbloom", s.hyperbloomDMG, 723 * 6 * 0.3},
      {"burgeon", s.burgeonDMG, 723 * 6 * 0.3},
      {"burning", s.burningDMG, 723 * 0.5 * 0.5},
      {"electrocharged", s.electrochargedDMG, 723 * 2.4 * 0.8},
      {"shattered", s.shatteredDMG, 723 * 3 * 1.1},
      {"swirl hydro", s.swirlhydroDMG, 723 * 1.2 * 0.6},
      {"swirl pyro", s.swirlpyroDMG, 723 * 1.2 * 0.5},
      {"swirl electro", s.swirlelectroDMG, 723 * 1.2 * 0.8},
      {"swirl cryo", s.swirlcryoDMG, 723 * 1.2 * 0.7},
  };
  for (const auto& row : rows) EXPECT_NEAR(row.value, row.expected, 1e-9) << row.name;
}

TEST(Reactions, SuperconductAtLevelNinetyIsTheReactionBase) {
  BuildState s = levelNinetyState();
  buildcalc::reactions(s);
  EXPECT_DOUBLE_EQ(s.superconductDMG, 723.0);
}

TEST(Reactions, DamagesReadTheMultiplier) {
  BuildState s = levelNinetyState();
  s.level = 80;  // reaction base 538
  s.EMtotal = 200;
  s.thunderbird4pOn = true;
  s.witch4pOn = true;
  buildcalc::reactions(s);
  const double transformative = 16.0 * 200 / 2200;
  EXPECT_NEAR(s.overloadedDMG, 538 * 4 * (1.8 + transformative), 1e-9);
  EXPECT_NEAR(s.superconductDMG, 538 * (1.4 + transformative), 1e-9);
}

TEST(Reactions, NilouTermOfBountifulCore) {
  // The term grows by 0.09 per 1000 HP above 30000, so 60000 gives 30 x 0.09 = 2.7. At 80000 it
  // would be 4.5 but is held at 4.0, at 25000 it stays 0 instead of going negative, and without
  // the dreamy dance it is 0 whatever the HP.
  const struct {
    double hp;
    bool dreamyDance;
    double term;
  } cases[] = {
      {30000, true, 0.0}, {60000, true, 2.7},  {80000, true, 4.0},
      {25000, true, 0.0}, {80000, false, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " dreamy dance " << c.dreamyDance);
    BuildState s = levelNinetyState();
    s.character = "nilou";
    s.hptotal = c.hp;
    s.niloudreamydanceOn = c.dreamyDance;
    s.dendroRESfactor = 0.9;
    s.thunderbird4pOn = true;  // neither thunderbird nor witch enters the core
    s.witch4pOn = true;
    buildcalc::reactions(s);
    EXPECT_NEAR(s.bountifulcoreDMG, 723 * 4 * (1 + c.term) * 0.9, 1e-9);
  }
}

TEST(Reactions, BountifulCoreTakesMasteryAndFlower) {
  BuildState s = levelNinetyState();
  s.character = "nilou";
  s.EMtotal = 300;
  s.hptotal = 50000;
  s.niloudreamydanceOn = true;
  s.flower4pOn = true;
  s.flower4pstack = 2;
  buildcalc::reactions(s);
  // Mastery 300 gives about 2.087, 50000 HP gives 20 x 0.09 = 1.8 and two flower stacks give 0.6,
  // all added in one bracket.
  EXPECT_NEAR(s.bountifulcoreDMG, 723 * 4 * (1 + 4800.0 / 2300 + 1.8 + 0.6), 1e-9);
}

TEST(Reactions, SeaDyedFoamKeepsItsValueWhileTheSetEffectIsOff) {
  BuildState s = levelNinetyState();
  s.oceanhued4pOn = true;
  s.physicalRESfactor = 1.1;
  buildcalc::reactions(s);
  EXPECT_NEAR(s.seadyedfoamDMG, 29700.0, 1e-9);

  s.oceanhued4pOn = false;
  s.physicalRESfactor = 0.5;
  buildcalc::reactions(s);
  // The value is neither cleared nor recomputed while the switch is off: the new factor 0.5 would
  // give 13500. The aggravate and spread additions behave differently and drop to 0.
  EXPECT_NEAR(s.seadyedfoamDMG, 29700.0, 1e-9);
}

}  // namespace
