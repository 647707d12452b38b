#pragma once
// The frame of a closed-form card's target: its crit rate and crit damage, its DMG-bonus sum and
// the enemy's RES to its element.

#include "dialogs/analysis/analysis_card_defs.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/attack_figures.h"
#include "engine/damage/calc_dmg.h"

namespace lumvarro::analysis {

// The hit of a declared attack (engine/damage/attacks/), in the element it takes in the build: its
// CRIT Rate, CRIT DMG and DMG-bonus sum as the engine gives them (the Catch's burst CRIT Rate and
// the hit's own bonuses inside; the kind's percent summed last where `kindLast`, as the cards of
// Eula's Lightfall Sword and Xiao's plunge have always summed it), and the enemy's RES to it.
inline Target closedForm(const BuildState& s, const attacks::AttackDef& attack,
                         bool kindLast = false) {
  Target target;
  target.s = &s;
  target.element = attack.element(s);
  target.kind = attack.kind;
  target.critRate = attacks::critRateOf(s, attack);
  target.critDmg = attacks::critDamageOf(s, attack);
  target.bonusSum = attacks::damageBonusOf(s, attack, kindLast);
  target.res = resistanceTo(s, target.element);
  return target;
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

}  // namespace lumvarro::analysis
