#pragma once
// Stats that follow another stat up to a limit. The stat computation adds them at the build's
// totals; the panel analysis asks them again at a raised total.

#include "engine/state/build_state.h"

namespace buildcalc {

// The "tsuba" 4-piece effect: a burst DMG bonus of a quarter of Energy Recharge, at most 75.
double tsubaBurstBonus(double erTotal);
// Engulfing Lightning: (ER - 100) x (7r + 21) % of base ATK as ATK, at most (10r + 70) %; no lower
// bound.
double engulfingLightningAtk(const BuildState& s, double erTotal);
// The percentage of base ATK that Engulfing Lightning gives at an Energy Recharge.
double engulfingLightningPercent(const BuildState& s, double erTotal);
// Hu Tao's Paramita Papilio: a share of HP as ATK, at most 4 x base ATK; 0 without a talent value.
double hutaoParamitaAtk(const BuildState& s, double hpTotal);
// Itto's Royal Descent: his burst's share of DEF as ATK, at a DEF.
double ittoRoyalDescentAtk(const BuildState& s, double def);

// The ATK that the weapon adds from max HP (Primordial Jade Cutter, Staff of Homa and its low-HP
// part) at a total HP; 0 with any other weapon.
double weaponHPAtk(const BuildState& s, double hpTotal);
// Elemental Mastery with `added` more points of bonus EM: Nahida's share is worked out again where
// her own EM is its source. The EM probes of the damage formula raise the mastery this way.
int masteryWithAdded(const BuildState& s, int added);
// The ATK that the weapon adds from Elemental Mastery (Scarlet Sands, Wandering Evenstar) at a
// mastery; 0 with any other weapon.
double masteryAtk(const BuildState& s, int mastery);
// Staff of the Scarlet Sands' two parts of that ATK at a mastery: (13r + 39) % of it, and
// (7r + 21) % of it per stack.
double scarletSandBaseAtk(const BuildState& s, int mastery);
double scarletSandStackAtk(const BuildState& s, int mastery);

}  // namespace buildcalc
