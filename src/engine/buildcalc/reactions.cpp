// Reaction step: Elemental Mastery bonuses, reaction multipliers, reaction damages and the
// aggravate and spread additions.

#include <cstdint>
#include <initializer_list>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/damage/damage_types.h"
#include "engine/variables/reaction_base.h"

namespace buildcalc {
namespace {

// Quotient of two integer products, taken as a real.
double quotient(std::int64_t numerator, std::int64_t denominator) {
  // Both sides are converted before dividing; an integer division would cut 2500 / 13500 to 0
  // instead of about 0.185.
  return static_cast<double>(numerator) / static_cast<double>(denominator);
}

// A fraction, not a percentage: mastery 200 gives 5000 / 14400, about 0.347, and mastery 0 gives
// 0.
double amplifyingBonus(std::int64_t em) {
  return quotient(25 * em, 9 * (em + 1400));
}
// Mastery 400 gives 6400 / 2400, about 2.667. The bonus grows ever more slowly and stays below 16.
double transformativeBonus(std::int64_t em) {
  return quotient(16 * em, em + 2000);
}
// Mastery 300 gives 1500 / 1500 = 1, which doubles the multiplier.
double catalyzeBonus(std::int64_t em) {
  return quotient(5 * em, em + 1200);
}

double when(bool on, double amount) {
  return on ? amount : 0.0;
}

// 100 x (1 + EM bonus + set terms), as the reaction panel shows it.
double percentMultiplier(double emBonus, std::initializer_list<double> setTerms) {
  // Set terms add to the mastery bonus instead of multiplying it: a bonus of 1.0 with one term of
  // 0.4 gives 240, not 280.
  double factor = 1 + emBonus;
  for (double term : setTerms) factor += term;
  return 100 * factor;
}

// One hit of a transformative reaction: base x factor x multiplier / 100 x RES factor.
struct TransformativeHit {
  double BuildState::*damage;
  double factor;
  // Points to a percentage, hence the division by 100 when the hit is computed; factor and
  // resFactor are plain factors.
  double BuildState::*multiplier;
  double BuildState::*resFactor;
};

// The four swirl rows share one multiplier and differ only in the resistance and the result field.
// The multipliers are read through pointers, so reactions() must set them all before it walks this
// table.
constexpr TransformativeHit kTransformativeHits[] = {
    {&BuildState::superconductDMG, kSuperconductFactor, &BuildState::superconductbonus,
     &BuildState::cryoRESfactor},
    {&BuildState::overloadedDMG, kOverloadedFactor, &BuildState::overloadedbonus,
     &BuildState::pyroRESfactor},
    {&BuildState::bloomDMG, kBloomFactor, &BuildState::bloombonus, &BuildState::dendroRESfactor},
    {&BuildState::hyperbloomDMG, kHyperbloomFactor, &BuildState::hyperbloombonus,
     &BuildState::dendroRESfactor},
    {&BuildState::burgeonDMG, kBurgeonFactor, &BuildState::burgeonbonus,
     &BuildState::dendroRESfactor},
    {&BuildState::burningDMG, kBurningFactor, &BuildState::burningbonus,
     &BuildState::pyroRESfactor},
    {&BuildState::electrochargedDMG, kElectroChargedFactor, &BuildState::electrochargedbonus,
     &BuildState::electroRESfactor},
    {&BuildState::shatteredDMG, kShatteredFactor, &BuildState::shatteredbonus,
     &BuildState::physicalRESfactor},
    {&BuildState::swirlhydroDMG, kSwirlFactor, &BuildState::swirlbonus,
     &BuildState::hydroRESfactor},
    {&BuildState::swirlpyroDMG, kSwirlFactor, &BuildState::swirlbonus, &BuildState::pyroRESfactor},
    {&BuildState::swirlelectroDMG, kSwirlFactor, &BuildState::swirlbonus,
     &BuildState::electroRESfactor},
    {&BuildState::swirlcryoDMG, kSwirlFactor, &BuildState::swirlbonus, &BuildState::cryoRESfactor},
};

// Nilou's Dreamy Dance term: 0.009 % per HP above 30000, at most 4.
double nilouTerm(const BuildState& s) {
  // Needs the final HP total. At 30000 HP or less the term is 0; at 40000 it is 10000 * 0.00009 =
  // 0.9, and the cap of 4 is reached just above 74444 HP.
  if (!ownOn<"nilou", &BuildState::niloudreamydanceOn>(s) || !(s.hptotal - 30000 > 0)) return 0.0;
  const double term = (s.hptotal - 30000) * 0.00009;
  return term >= 4 ? 4.0 : term;
}

// The additions at the build's mastery and at the two raised masteries of the EM probes.
void catalyzeAdditions(BuildState& s, double base) {
  const double thunderbird = thunderbirdAggravateTerm(s);
  // Only the mastery changes for the probes; base and set terms stay those of the build, so the
  // results can be compared directly with the unraised addition.
  const std::int64_t em100 =
      masteryWithAdded(s, static_cast<int>(probeAmount(Probe::em100).amount));
  const std::int64_t em23 = masteryWithAdded(s, static_cast<int>(probeAmount(Probe::em23).amount));
  if (s.aggravateOn) {
    // Reads the finished percentage, so aggravatebonus must be set before this call. The two probe
    // lines below rebuild the same multiplier as a fraction from the raised mastery, so a new set
    // term must go into both forms.
    s.aggravateadd = base * 2 * 1.15 * s.aggravatebonus / 100;
    s.aggravateaddem100 = base * 2 * 1.15 * (1 + catalyzeBonus(em100) + thunderbird);
    s.aggravateaddem23 = base * 2 * 1.15 * (1 + catalyzeBonus(em23) + thunderbird);
  } else {
    // Clears all three, so an addition from an earlier run does not survive switching the reaction
    // off.
    s.aggravateadd = s.aggravateaddem100 = s.aggravateaddem23 = 0.0;
  }
  if (s.spreadOn) {
    s.spreadadd = base * 2 * 1.25 * s.spreadbonus / 100;
    // Unlike aggravate, spread takes no thunderbird term, which matches the empty term list of
    // spreadbonus.
    s.spreadaddem100 = base * 2 * 1.25 * (1 + catalyzeBonus(em100));
    s.spreadaddem23 = base * 2 * 1.25 * (1 + catalyzeBonus(em23));
  } else {
    s.spreadadd = s.spreadaddem100 = s.spreadaddem23 = 0.0;
  }
}

}  // namespace

double flowerTerm(const BuildState& s) {
  // The set gives 0.4 even without stacks, and 0.8 with four; while it is off, the stack count has
  // no effect.
  return when(s.flower4pOn, 0.4 + 0.1 * s.flower4pstack);
}
double witchAmplifyingTerm(const BuildState& s) {
  // The constants are integers, so the divisor 100.0 is needed: 15 / 100 would be 0.
  return when(s.witch4pOn, kWitchAmplifyingBonus / 100.0);
}
double witchTransformativeTerm(const BuildState& s) {
  return when(s.witch4pOn, kWitchTransformativeBonus / 100.0);
}
double thunderbirdAggravateTerm(const BuildState& s) {
  return when(s.thunderbird4pOn, kThunderbirdAggravateBonus / 100.0);
}
double thunderbirdTransformativeTerm(const BuildState& s) {
  return when(s.thunderbird4pOn, kThunderbirdTransformativeBonus / 100.0);
}
double viridescentSwirlTerm(const BuildState& s) {
  return when(s.viridescent4pOn, 0.6);
}

// Takes the mastery as an argument instead of reading EMtotal, so it can be asked for a raised
// value. At mastery 0 it gives 100, or 115 with the witch set.
double amplifyingMultiplier(const BuildState& s, int mastery) {
  return percentMultiplier(amplifyingBonus(mastery), {witchAmplifyingTerm(s)});
}

// Returns a factor, unlike the percentages stored for the other reactions: no mastery, no flower
// set and a Nilou term of 0.9 give 1.9, which bountifulCorePercent turns into 760.
double bountifulCoreMultiplier(const BuildState& s) {
  return 1 + transformativeBonus(s.EMtotal) + nilouTerm(s) + flowerTerm(s);
}

double bountifulCorePercent(const BuildState& s) {
  return bountifulCoreMultiplier(s) * 100 * kBloomFactor;
}

// Runs after mastery, HP and the RES factors are known. Inside, the mastery bonuses come first,
// then the multipliers, then the damage that reads them.
void reactions(BuildState& s) {
  // Held in 64 bits so that the products in the bonus formulas are formed in that width.
  const std::int64_t em = s.EMtotal;
  // A level outside the table has no reaction base: every reaction figure is then 0.
  const double base = variables::electroReactionBaseBYlv(s.level).value_or(0.0);
  const double flower = flowerTerm(s);
  const double thunderbird = thunderbirdTransformativeTerm(s);
  const double witch = witchTransformativeTerm(s);

  s.amplifyingEMbonus = amplifyingBonus(em);
  s.transformativeEMbonus = transformativeBonus(em);
  s.catalyzeEMbonus = catalyzeBonus(em);

  s.aggravatebonus = percentMultiplier(s.catalyzeEMbonus, {thunderbirdAggravateTerm(s)});
  s.spreadbonus = percentMultiplier(s.catalyzeEMbonus, {});
  // Has to follow the two lines above, since it reads aggravatebonus and spreadbonus from the
  // state.
  catalyzeAdditions(s, base);

  const double transformative = s.transformativeEMbonus;
  s.superconductbonus = percentMultiplier(transformative, {thunderbird});
  s.overloadedbonus = percentMultiplier(transformative, {thunderbird, witch});
  s.bloombonus = percentMultiplier(transformative, {flower});
  s.hyperbloombonus = percentMultiplier(transformative, {thunderbird, flower});
  s.burgeonbonus = percentMultiplier(transformative, {witch, flower});
  s.burningbonus = percentMultiplier(transformative, {witch});
  s.electrochargedbonus = percentMultiplier(transformative, {thunderbird});
  s.shatteredbonus = percentMultiplier(transformative, {});
  s.vaporizebonus = amplifyingMultiplier(s, s.EMtotal);
  s.meltbonus = s.vaporizebonus;
  s.swirlbonus = percentMultiplier(transformative, {viridescentSwirlTerm(s)});

  for (const TransformativeHit& hit : kTransformativeHits) {
    // With a base of 1000, factor 4, multiplier 100 and RES factor 0.9 the hit is 3600.
    s.*hit.damage = base * hit.factor * (s.*hit.multiplier) / 100 * (s.*hit.resFactor);
  }

  // Bountiful Core: a bloom with a multiplier of its own; neither thunderbird nor witch enters it.
  s.bountifulcoreDMG = base * kBloomFactor * bountifulCoreMultiplier(s) * s.dendroRESfactor;

  // Ocean-hued 4-piece physical hit of a full foam; keeps its last value while the set effect is
  // off.
  constexpr int kFullFoamDamage = kSeaDyedFoamHealingCap * kSeaDyedFoamDamageShare / 100;
  // The full foam is 30000 * 90 / 100 = 27000, so a RES factor of 0.9 gives 24300. Neither mastery
  // nor character level enters it.
  if (s.oceanhued4pOn) s.seadyedfoamDMG = kFullFoamDamage * s.physicalRESfactor;
}

}  // namespace buildcalc
