#pragma once
// The steps of one stat computation, in the order buildcalc runs them.

#include "engine/state/build_state.h"

namespace buildcalc {

void earlyTalentLookups(BuildState& s);  // step 4
void enemyDefReduction(BuildState& s);   // step 5
void energyRecharge(BuildState& s);      // step 6
void hp(BuildState& s);                  // step 7
void def(BuildState& s);                 // step 8
void elementalMastery(BuildState& s);    // step 9
void atk(BuildState& s);                 // step 10
void crit(BuildState& s);                // step 11
void shieldAndHealing(BuildState& s);    // step 12
void dmgBonusByKind(BuildState& s);      // step 13
void dmgBonusByElement(BuildState& s);   // step 14
void enemyResistance(BuildState& s);     // step 15
void talentMultipliers(BuildState& s);   // step 16
void reactions(BuildState& s);           // step 17
void fixedHitsAndProcs(BuildState& s);   // step 18

}  // namespace buildcalc
