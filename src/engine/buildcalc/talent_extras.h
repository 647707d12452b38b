#pragma once
// Extra DMG bonuses of talents that the damage rows pass to single hits.

#include "engine/state/build_state.h"

namespace buildcalc {

// Alhaitham's "Mysteries Laid Bare": 0.1 % per point of Elemental Mastery, at most 100 %.
double alhaithamMysteriesValue(const BuildState& s);
// The same, as the extra bonus of his Mirror Projection and Fetters of Phenomena hits: 0 while
// the talent's switch `alhaithammysteriesOn` is off.
double alhaithamMysteriesBonus(const BuildState& s);

}  // namespace buildcalc
