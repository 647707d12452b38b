#pragma once
// A summed row over a string of hits the engine declares (engine/damage/attack_loop.h): its
// figures are the engine's (`attacks::loopFigures`), plain or reacting (the strikes the string
// amplifies take its factor).

#include "engine/damage/attack_loop.h"
#include "ui/damage/damage_table.h"

namespace lumvarro::damage {

// The summed row of the string, of the element and kind of its first strike's attack.
template <const attacks::LoopDef& kLoop, bool kReacting = false>
constexpr DamageRowDef summedLoop(Place place, Title title, Test when = {}) {
  const AttackDef& first = kLoop.firstAttack();
  DamageRowDef row;
  row.place = place;
  row.when = when;
  row.kind = RowKind::summed;
  row.title = title;
  row.loop = &kLoop;
  row.reacting = kReacting;
  row.element = first.element;
  row.attack = first.kind;
  row.declared = true;
  return row;
}

}  // namespace lumvarro::damage
