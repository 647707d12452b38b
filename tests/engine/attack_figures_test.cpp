// The figures the engine gives a declared attack and a declared string: every bonus of the build
// inside, so that no view adds one.

#include "engine/damage/attack_figures.h"

#include <gtest/gtest.h>

namespace {

using enum AttackKind;
using enum Element;

// A build in which a flat term of r does r / 2 non-critical damage: level and enemy level 90 give
// a DEF factor of 0.5, no bonuses and no resistance. CRIT Rate 50 and CRIT DMG 100 make the
// expected figure 1.5 times and the critical figure 2 times the non-critical one.
BuildState plainBuild() {
  BuildState s;
  s.level = 90;
  s.enemylv = 90;
  s.defreductiontotal = 0;
  s.pyroRESfactor = 1.0;
  s.pyroDMGbonus = 0.0;
  s.allDMGbonus = 0.0;
  s.CRtotal = 50.0;
  s.CDtotal = 100.0;
  return s;
}

constexpr attacks::Term flat(double amount) {
  return {TermType::fix, amount, {}, attacks::Term::Otherwise::absent};
}

constexpr attacks::AttackDef kHit = attacks::attack("Hit", {flat(200)}, pyro, other);
constexpr attacks::AttackDef kBurst = attacks::attack("Burst", {flat(200)}, pyro, burst);

void expectFigures(const DamageTriple& shown, double nonCrit, double expected, double crit) {
  EXPECT_DOUBLE_EQ(shown.nonCrit, nonCrit);
  EXPECT_DOUBLE_EQ(shown.expected, expected);
  EXPECT_DOUBLE_EQ(shown.crit, crit);
}

TEST(AttackFigures, AHitTakesItsOwnCritRateCritDamageIgnoredDefAndMultiplier) {
  const BuildState s = plainBuild();
  expectFigures(attacks::hitFigures(s, kHit), 100, 150, 200);
  const double defFactor = 190.0 / (190 * 0.4 + 190);
  expectFigures(
      attacks::hitFigures(s, kHit.withCritRate(50).withCritDamage(50).ignoringDef(60).times(1.5)),
      200 * defFactor * 1.5, 200 * defFactor * 2.5 * 1.5, 200 * defFactor * 2.5 * 1.5);
  // A reaction's factor takes the place of the multiplier.
  expectFigures(attacks::hitFigures(s, kHit.times(3), 2), 200, 300, 400);
}

TEST(AttackFigures, ABurstCountsTheCatchsCritRateAndNoOtherKindDoes) {
  BuildState s = plainBuild();
  s.catchburstCRpercent = 25;
  expectFigures(attacks::hitFigures(s, kBurst), 100, 175, 200);
  expectFigures(attacks::hitFigures(s, kHit), 100, 150, 200);
  EXPECT_DOUBLE_EQ(attacks::critRateBonus(s, kBurst.withCritRate(10)), 35);
  EXPECT_DOUBLE_EQ(attacks::critRateOf(s, kBurst), 75);
  EXPECT_DOUBLE_EQ(attacks::critRateOf(s, kHit), 50);
  EXPECT_DOUBLE_EQ(attacks::critDamageOf(s, kHit.withCritDamage(20)), 120);
}

// A string of the burst and a hit with its own bonus: each strike is a hit of its attack in the
// string's kind, so the Catch counts on both.
constexpr attacks::AttackDef kBonusHit = kHit.withExtra({50});
constexpr attacks::LoopHit kStrikes[] = {
    attacks::strikeOf(kBurst), attacks::amplifiedStrikeOf(kBonusHit),
    attacks::strikeOf(kHit).onlyIf(&BuildState::hutaoparamitaOn)};
constexpr attacks::LoopDef kString{kStrikes, 2};

TEST(AttackFigures, AStringSumsTheStrikesThatLandAndReactsOnTheAmplifiedOnes) {
  BuildState s = plainBuild();
  s.catchburstCRpercent = 25;
  expectFigures(attacks::loopFigures(s, kString), 100 + 150, 175 + 262.5, 200 + 300);
  expectFigures(attacks::loopFigures(s, kString, true), 100 + 300, 175 + 525, 200 + 600);
  expectFigures(attacks::loopFigures(s, kString, 3.0), 750, 1312.5, 1500);
  s.hutaoparamitaOn = true;
  expectFigures(attacks::loopFigures(s, kString), 350, 612.5, 700);
}

}  // namespace
