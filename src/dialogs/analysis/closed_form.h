#pragma once
// The frame of a closed-form card's target: its crit rate and crit damage, its DMG-bonus sum and
// the enemy's RES to its element.

#include "dialogs/analysis/analysis_card_defs.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/calc_dmg.h"

namespace lumvarro::analysis {

// The crit rate is the one the hit's damage row counts: the total and, on a burst, the Catch's.
inline Target closedForm(const BuildState& s, AttackKind kind, double bonusSum, int res) {
  Target target;
  target.s = &s;
  target.kind = kind;
  target.critRate = s.CRtotal + buildcalc::weaponCritRateBonus(s, kind);
  target.critDmg = s.CDtotal;
  target.bonusSum = bonusSum;
  target.res = res;
  return target;
}

// A hit whose base is its ATK term (multiplier m, percent of ATK), the card's own flat terms and
// the flat additions of its element and kind, as the damage formula adds them.
inline Target withAtkTerm(Target target, double multiplier, Element element, double ownTerms = 0) {
  target.multiplier = multiplier;
  target.element = element;
  target.base = target.s->atktotal * (multiplier / 100) + ownTerms +
                flatAdditions(*target.s, element, target.kind, CritMode::exp);
  return target;
}

// The hit of a declared attack (engine/damage/attacks/) whose first term is its ATK term, in the
// element the attack takes in the build.
inline Target withAttack(Target target, const attacks::AttackDef& attack, double ownTerms = 0) {
  const BuildState& s = *target.s;
  return withAtkTerm(target, attack.terms[0].ratio(s), attack.element(s), ownTerms);
}

// The attack's own DMG bonuses added to the target's sum, as percents / 100.
inline Target withOwnBonuses(Target target, const attacks::AttackDef& attack) {
  for (const attacks::Number& extra : attack.extra) target.bonusSum += extra(*target.s) / 100;
  return target;
}

// 1 + the given DMG-bonus percents / 100, added left to right.
inline double bonusSum(double first, double second, double third) {
  return 1 + first / 100 + second / 100 + third / 100;
}

}  // namespace lumvarro::analysis
