#pragma once
// Reaction multipliers that the panels show as well as the engine applies.

#include "engine/state/build_state.h"

namespace buildcalc {

// The bloom multiplier of one of Nilou's Bountiful Cores: 1 + the Elemental Mastery bonus + her
// Dreamy Dance term (0.009 % per HP above 30000, at most 4) + the flower 4-piece term. A Bountiful
// Core hits for the bloom factor times the reaction base times this.
double bountifulCoreMultiplier(const BuildState& s);
// That bloom in percent of the reaction base: the bloom factor x 100 x the multiplier.
double bountifulCorePercent(const BuildState& s);

// The factor of each transformative reaction: one hit deals the reaction base x the factor x the
// reaction's multiplier (percent) / 100. A Bountiful Core is a bloom and hits with the bloom
// factor.
inline constexpr double kSuperconductFactor = 1;
inline constexpr double kOverloadedFactor = 4;
inline constexpr double kBloomFactor = 4;
inline constexpr double kHyperbloomFactor = 6;
inline constexpr double kBurgeonFactor = 6;
inline constexpr double kBurningFactor = 0.5;
inline constexpr double kElectroChargedFactor = 2.4;
inline constexpr double kShatteredFactor = 3;
inline constexpr double kSwirlFactor = 1.2;

// The Ocean-Hued Clam 4-piece's Sea-Dyed Foam: it holds at most this much healing (HP) and bursts
// for this share of it (percent) as physical damage.
inline constexpr int kSeaDyedFoamHealingCap = 30000;
inline constexpr int kSeaDyedFoamDamageShare = 90;

// Nahida's second constellation lets the bloom reactions and burning crit at this CRIT Rate and
// CRIT DMG (percent); their expected and critical damage are then these multiples of the
// non-critical damage.
inline constexpr int kNahidaC2ReactionCritRate = 20;
inline constexpr int kNahidaC2ReactionCritDmg = 100;
inline constexpr double kCriticalReactionExpected =
    1 + kNahidaC2ReactionCritRate * kNahidaC2ReactionCritDmg / 100 / 100.0;
inline constexpr double kCriticalReactionCrit = 1 + kNahidaC2ReactionCritDmg / 100.0;

// The vaporize and melt multiplier at an Elemental Mastery, in percent: 100 x (1 + 25m / (9(m +
// 1400)) + 0.15 with the witch 4-piece effect). The stat computation stores it at `EMtotal` as
// `vaporizebonus` and `meltbonus`; the panel analysis asks it at a raised mastery.
double amplifyingMultiplier(const BuildState& s, int mastery);

// The set bonuses on reactions, in percent: the witch 4-piece's on vaporize and melt and on
// overloaded, burning and burgeon, the thunderbird 4-piece's on aggravate and on superconduct,
// overloaded, hyperbloom and electro-charged.
inline constexpr int kWitchAmplifyingBonus = 15;
inline constexpr int kWitchTransformativeBonus = 40;
inline constexpr int kThunderbirdAggravateBonus = 20;
inline constexpr int kThunderbirdTransformativeBonus = 40;

// The set terms that enter the reaction multipliers, as fractions (0 while the set is off): the
// witch 4-piece's on vaporize and melt and on the transformative reactions, the thunderbird
// 4-piece's on aggravate and on the transformative reactions, the flower 4-piece's on the bloom
// reactions with its stacks.
double witchAmplifyingTerm(const BuildState& s);
double witchTransformativeTerm(const BuildState& s);
double thunderbirdAggravateTerm(const BuildState& s);
double thunderbirdTransformativeTerm(const BuildState& s);
double flowerTerm(const BuildState& s);
// The viridescent 4-piece's term on swirl.
double viridescentSwirlTerm(const BuildState& s);

}  // namespace buildcalc
