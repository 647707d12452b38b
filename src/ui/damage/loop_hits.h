#pragma once
// A summed row over a string of hits the engine declares (engine/damage/attack_loop.h): each
// strike names the block's single-hit row of its attack by the attack's label key and takes that
// row's terms and own bonuses, while the strike's condition holds; reacting, the strikes the string
// amplifies take its factor.

#include <array>
#include <cstddef>

#include "engine/damage/attack_loop.h"
#include "ui/damage/damage_table.h"

namespace lumvarro::damage {

// The string's strikes as the hits of a summed row, plain or reacting.
template <const attacks::LoopDef& kLoop, bool kReacting = false>
inline constexpr auto kLoopHitRefs = [] {
  std::array<HitRef, kLoop.hits.size()> refs{};
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const attacks::LoopHit& strike = kLoop.hits[i];
    refs[i] = {.row = strike.attack->name,
               .ignorereaction = !strike.flatReaction,
               .multiplier = kReacting && strike.amplified ? kLoop.amplifier : Number(1),
               .when = strike.when};
  }
  return refs;
}();

// The summed row of the string, of the element and kind of its first strike's attack.
template <const attacks::LoopDef& kLoop, bool kReacting = false>
constexpr DamageRowDef summedLoop(Place place, Title title, Test when = {}) {
  const AttackDef& first = kLoop.firstAttack();
  DamageRowDef row;
  row.place = place;
  row.when = when;
  row.kind = RowKind::summed;
  row.title = title;
  row.hits = kLoopHitRefs<kLoop, kReacting>;
  row.element = first.element;
  row.attack = first.kind;
  row.declared = true;
  return row;
}

}  // namespace lumvarro::damage
