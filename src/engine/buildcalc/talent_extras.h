#pragma once
// Extra DMG bonuses of talents that the damage rows pass to single hits.

#include "engine/state/build_state.h"

namespace buildcalc {

// Alhaitham's "Mysteries Laid Bare": 0.1 % per point of Elemental Mastery, at most 100 %.
double alhaithamMysteriesValue(const BuildState& s);
// The same, as the extra bonus of his Mirror Projection and Fetters of Phenomena hits: 0 while
// the talent's switch `alhaithammysteriesOn` is off.
double alhaithamMysteriesBonus(const BuildState& s);

// Nahida's Illusory Heart: the Tri-Karma Purification bonus of one or two Pyro team mates while
// `nahidaillusoryheartOn`; 0 with none.
double nahidaIllusoryHeartBonus(const BuildState& s);
// Nahida's "Awakening Elucidated", from the Elemental Mastery above 200: 0.1 % Tri-Karma
// Purification bonus per point, at most 80, and 0.03 % CRIT Rate per point, at most 24.
double nahidaAwakeningBonus(const BuildState& s);
double nahidaAwakeningCritRate(const BuildState& s);

// Kokomi's "Nereid's Ascension": the share of her max HP added to her normal and charged attacks
// during the burst, 15 % of her Healing Bonus included.
double kokomiNormalAttackHPBonus(const BuildState& s);
double kokomiChargedAttackHPBonus(const BuildState& s);

}  // namespace buildcalc
