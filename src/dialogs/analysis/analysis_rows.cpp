/*
 * Forms the quotients behind the shared analysis rows; turning one into a percentage is left to
 * gainOf. Probe rows run the damage formula with and without the candidate, while the closed-form
 * rows mostly use figures already stored in the Target. Rows that raise ATK on a base with flat
 * terms go through raisedBase or flatRise, which count only what the flat additions gain.
 */
#include "dialogs/analysis/analysis_rows.h"

#include "engine/buildcalc/enemy.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/stat_conversions.h"

namespace lumvarro::analysis {
namespace {

// Extras are a separate argument so that a row can change them on the probe side alone.
double expectedDamage(const Target& t, std::span<const double> extras, double bonusCR,
                      Probe probe) {
  return calcDMG(*t.s, t.terms, extras, t.element, t.kind, CritMode::exp,
                 {.alonebonusCR = bonusCR, .bonusstring = probe});
}

}  // namespace

Quotient probeGain(const Target& t, const Candidate& c) {
  const double probed = expectedDamage(t, t.extras, t.bonusCR, c.probe);
  return {probed, expectedDamage(t, t.extras, t.bonusCR, Probe::none)};
}

Quotient probeMasteryGain(const Target& t, const Candidate& c) {
  return probeMasteryGainWith(t, c, t.extras);
}

// Only the probed side takes probedExtras; the old value keeps t.extras, so their change counts
// towards the gain.
Quotient probeMasteryGainWith(const Target& t, const Candidate& c,
                              std::span<const double> probedExtras) {
  const double probed = expectedDamage(t, probedExtras, 0.0, c.probe);
  return {probed, expectedDamage(t, t.extras, 0.0, Probe::none)};
}

Quotient critRateGain(const Target& t, const Candidate& c) {
  return {expectedCritFactor(t.critRate + c.value, t.critDmg),
          expectedCritFactor(t.critRate, t.critDmg)};
}

Quotient critDamageGain(const Target& t, const Candidate& c) {
  return {expectedCritFactor(t.critRate, t.critDmg + c.value),
          expectedCritFactor(t.critRate, t.critDmg)};
}

// At a sum of 1.5, a candidate of 0.1 gives 1.6 / 1.5, about 6.7%; the same bonus is worth less as
// the sum grows.
Quotient damageBonusGain(const Target& t, const Candidate& c) {
  return {t.bonusSum + c.value, t.bonusSum};
}

// The cast drops any fraction, so the candidate has to be in whole points.
Quotient resDebuffGain(const Target& t, const Candidate& c) {
  return {buildcalc::resistanceFactor(t.res - static_cast<int>(c.value)),
          buildcalc::resistanceFactor(t.res)};
}

Quotient amplifyingMasteryGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  // The hit itself grows where ATK or a flat addition follows the mastery.
  double hit = 1.0;
  if (!t.terms.empty()) {
    const double old = expectedDamage(t, t.extras, t.bonusCR, Probe::none);
    // When the old damage is not positive, the hit factor stays at 1.
    if (old > 0) hit = expectedDamage(t, t.extras, t.bonusCR, c.probe) / old;
  } else if (t.base > 0) {
    hit = raisedBase(t, c.probe, 0.0) / t.base;
  }
  // The hit is already a ratio, so its old value is 1.
  if (!t.reacts) return {hit, 1.0};
  const int raised = buildcalc::masteryWithAdded(s, static_cast<int>(c.value));
  return {buildcalc::amplifyingMultiplier(s, raised) * hit,
          buildcalc::amplifyingMultiplier(s, s.EMtotal)};
}

// A share quotient must arrive in percent, hence the 100: 0.1 of 800 base ATK over 2000 total
// gives 4.
Quotient totalAtkShare(const Target& t, const Candidate& c) {
  return {c.value * t.s->atkbase * 100, t.s->atktotal, true};
}

Quotient atkTermShare(const Target& t, const Candidate& c) {
  const double added = c.value * t.s->atkbase;
  return {(added * (t.multiplier / 100) + flatRise(t, Probe::none, added)) * 100, t.base, true};
}

Quotient tsubaRechargeGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  // tsubaTerm is in percent points but the sum is a fraction: 2.5 points add 0.025.
  return {t.bonusSum + tsubaTerm(s.tsuba4pOn, s.ERtotal, c.value) / 100, t.bonusSum};
}

Quotient rechargeGain(const Target& t, double candidate, double ownBonus) {
  const BuildState& s = *t.s;
  const double weapon = buildcalc::contributions::atk::engulfingLightning.counts(s)
                            ? buildcalc::engulfingLightningAtk(s, s.ERtotal + candidate) -
                                  buildcalc::engulfingLightningAtk(s, s.ERtotal)
                            : 0.0;
  const double set = tsubaTerm(s.tsuba4pOn, s.ERtotal, candidate);
  // ATK and DMG bonus are separate factors of the hit, so their rises multiply.
  return {atkTermRise(t, weapon) * (t.bonusSum + set / 100 + ownBonus / 100), t.bonusSum};
}

Quotient atkRechargeGain(const Target& t, const Candidate& c) {
  return rechargeGain(t, c.value, 0.0);
}

// Flat additions that depend on neither the probe nor the ATK cancel out in the difference.
double flatRise(const Target& t, Probe probe, double addedAtk) {
  const BuildState& s = *t.s;
  return flatAdditions(s, t.element, t.kind, CritMode::exp, {.bonusstring = probe}, addedAtk) -
         flatAdditions(s, t.element, t.kind, CritMode::exp);
}

double raisedBase(const Target& t, Probe probe, double addedAtk) {
  const double atk = probedAtk(*t.s, probe) - t.s->atktotal + addedAtk;
  return t.base + atk * (t.multiplier / 100) + flatRise(t, probe, addedAtk);
}

double atkTermRise(const Target& t, double added) {
  // Returning early also avoids 0 / 0 for a build without ATK.
  if (added == 0) return 1.0;
  // Without a base of its own the hit is taken as one of ATK alone.
  if (!(t.base > 0)) return (t.s->atktotal + added) / t.s->atktotal;
  return raisedBase(t, Probe::none, added) / t.base;
}

}  // namespace lumvarro::analysis
