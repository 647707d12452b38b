#pragma once
// The frame of a closed-form card's target: its crit rate and crit damage, its DMG-bonus sum and
// the enemy's RES to its element.

#include "dialogs/analysis/analysis_card_defs.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/calc_dmg.h"

namespace lumvarro::analysis {

// A hit of this element and kind: the crit rate its damage row counts (the total and, on a burst,
// the Catch's), the crit damage, and the DMG-bonus sum and enemy RES the damage formula takes.
inline Target closedForm(const BuildState& s, Element element, AttackKind kind) {
  Target target;
  target.s = &s;
  target.element = element;
  target.kind = kind;
  target.critRate = s.CRtotal + buildcalc::weaponCritRateBonus(s, kind);
  target.critDmg = s.CDtotal;
  target.bonusSum = damageBonusSum(s, element, kind);
  target.res = resistanceTo(s, element);
  return target;
}

// The same for a declared attack (engine/damage/attacks/), in the element it takes in the build.
inline Target closedForm(const BuildState& s, const attacks::AttackDef& attack) {
  return closedForm(s, attack.element(s), attack.kind);
}

// A hit whose base is its ATK term (multiplier m, percent of ATK), the card's other terms and the
// flat additions of its element and kind, as the damage formula adds them.
inline Target withAtkTerm(Target target, double multiplier, double otherTerms = 0) {
  target.multiplier = multiplier;
  target.base = target.s->atktotal * (multiplier / 100) + otherTerms +
                flatAdditions(*target.s, target.element, target.kind, CritMode::exp);
  return target;
}

// The hit of a declared attack whose first term is its ATK term: its terms summed at the build's
// stats and the flat additions of its element and kind.
inline Target withAttack(Target target, const attacks::AttackDef& attack) {
  const BuildState& s = *target.s;
  target.multiplier = attack.terms[0].ratio(s);
  target.base = attacks::termsAt(s, attack.terms, attacks::statsOf(s)) +
                flatAdditions(s, target.element, target.kind, CritMode::exp);
  return target;
}

// The attack's own DMG bonuses added to the target's sum, as percents / 100.
inline Target withOwnBonuses(Target target, const attacks::AttackDef& attack) {
  for (const attacks::Number& extra : attack.extra) target.bonusSum += extra(*target.s) / 100;
  return target;
}

}  // namespace lumvarro::analysis
