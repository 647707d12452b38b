#pragma once
// Reaction multipliers that the panels show as well as the engine applies.

#include "engine/state/build_state.h"

namespace buildcalc {

// The bloom multiplier of one of Nilou's Bountiful Cores: 1 + the Elemental Mastery bonus + her
// Dreamy Dance term (0.009 % per HP above 30000, at most 4) + the flower 4-piece term. A Bountiful
// Core hits for 4 times the reaction base times this.
double bountifulCoreMultiplier(const BuildState& s);
// That bloom in percent of the reaction base: 4 x 100 x the multiplier.
double bountifulCorePercent(const BuildState& s);

// While Nahida's second constellation lets the bloom reactions and burning crit (20 % rate, 100 %
// damage), their expected and critical damage are these multiples of the non-critical damage.
inline constexpr double kCriticalReactionExpected = 1.2;
inline constexpr double kCriticalReactionCrit = 2.0;

// The vaporize and melt multiplier at an Elemental Mastery, in percent: 100 x (1 + 25m / (9(m +
// 1400)) + 0.15 with the witch 4-piece effect). The stat computation stores it at `EMtotal` as
// `vaporizebonus` and `meltbonus`; the panel analysis asks it at a raised mastery.
double amplifyingMultiplier(const BuildState& s, int mastery);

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
