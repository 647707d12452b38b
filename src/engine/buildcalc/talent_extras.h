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

// The ratios of talents that depend on a stack count or a state, in percent of the scaling stat:
// Raiden's Resolve bonus of the stacks held; Eula's Lightfall Sword with its Lightfall stacks; Hu
// Tao's Spirit Soother (its low-HP value below 50 % HP); Ayato's Namisen share of max HP.
double raidenResolveBonus(const BuildState& s);
double eulaLightfallSwordDMG(const BuildState& s);
double hutaoSpiritSootherRatio(const BuildState& s);
double ayatoNamisenHPBonus(const BuildState& s);
// Wanderer's second constellation: 4 % burst DMG per stack held, 0 while it is off.
double wandererC2BurstBonus(const BuildState& s);

// Kokomi's "Nereid's Ascension": the share of her max HP added to her normal and charged attacks
// during the burst, 15 % of her Healing Bonus included.
double kokomiNormalAttackHPBonus(const BuildState& s);
double kokomiChargedAttackHPBonus(const BuildState& s);

}  // namespace buildcalc
