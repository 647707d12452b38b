#pragma once
// The weapons' own physical hits, each named by its non-critical damage member
// (skywardprideDMGnc), as the damage panels show them beside their figures.

#include "engine/state/build_state.h"

namespace buildcalc {

// The percentage of total ATK the hit deals at the weapon's refinement.
double weaponProcPercent(const BuildState& s, double ReactionResults::*nonCritical);
// Whether the weapon of the hit is worn.
bool weaponProcWorn(const BuildState& s, double ReactionResults::*nonCritical);

}  // namespace buildcalc
