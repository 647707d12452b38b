#pragma once
// The figures of a declared attack (engine/damage/attacks/) and of a declared string of hits, with
// every bonus of the build inside: the hit's terms and own bonuses, its CRIT Rate and CRIT DMG
// beyond the build's totals (the Catch's burst CRIT Rate among them), the DEF it ignores and its
// multiplier. The damage panels, the damage card and the panel analysis show these figures and add
// nothing to them.

#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"

// The damage of a hit or a string, always in the order non-critical, expected, critical.
struct DamageTriple {
  double nonCrit = 0.0;
  double expected = 0.0;
  double crit = 0.0;

  bool operator==(const DamageTriple&) const = default;
  // Adds each figure of `add` to its own.
  DamageTriple& operator+=(const DamageTriple& add) {
    nonCrit += add.nonCrit;
    expected += add.expected;
    crit += add.crit;
    return *this;
  }
};

namespace attacks {

// The CRIT Rate a hit of the attack takes beyond the build's total: its own and, on a burst, the
// Catch's.
double critRateBonus(const BuildState& s, const AttackDef& attack);
// The CRIT Rate and CRIT DMG of a hit of the attack: the build's totals and what the hit takes
// beyond them.
double critRateOf(const BuildState& s, const AttackDef& attack);
double critDamageOf(const BuildState& s, const AttackDef& attack);
// The DMG-bonus factor of a hit of the attack: the build's for its element and kind
// (`damageBonusSum`, or `damageBonusSumKindLast` where `kindLast`), then its own bonuses / 100 in
// order.
double damageBonusOf(const BuildState& s, const AttackDef& attack, bool kindLast = false);

// One hit of the attack times its multiplier.
DamageTriple hitFigures(const BuildState& s, const AttackDef& attack);
// The same times `multiplier` in place of its own (an amplifying reaction's factor).
DamageTriple hitFigures(const BuildState& s, const AttackDef& attack, double multiplier);

// The strikes of the string that land, summed in order. Each is a hit of its attack in the
// element and kind of the string's first attack, with or without the flat reaction additions as
// the string says; reacting, the strikes the string amplifies take its factor.
DamageTriple loopFigures(const BuildState& s, const LoopDef& loop, bool reacting = false);
// The same with every strike times `multiplier` (a reaction shown under the whole string).
DamageTriple loopFigures(const BuildState& s, const LoopDef& loop, double multiplier);

}  // namespace attacks
