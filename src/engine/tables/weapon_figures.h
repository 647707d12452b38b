#pragma once
// The figures of the weapons' passives that the options column states beside each passive: each
// is a x r + b of the weapon's refinement r, or that in tenths ((-5 r + 45) / 10 s). Named by the
// weapon's key and their order on its tile.

#include "engine/state/build_state.h"

namespace buildcalc {

enum class WeaponFigure {
  widsith1,
  widsith2,
  widsith3,
  amos1,
  amos2,
  skywardharp1,
  skywardharp2,
  skywardharp3,
  thunderingpulse1,
  hunter1,
  hunter2,
  prototypecrescent1,
  rust1,
  polarstar1,
  polarstar2,
  aqua1,
  aqua2,
  thestringless1,
  slingshot1,
  mistsplitterreforged1,
  jadecutter1,
  jadecutter2,
  haran1,
  skywardblade1,
  skywardblade2,
  khaj1,
  freedomsworn1,
  foliar1,
  foliar2,
  amenomakageuchi1,
  theblacksword1,
  lionroar1,
  harbinger1,
  brokenpines1,
  brokenpines2,
  brokenpines3,
  redhorn1,
  redhorn2,
  wolf1,
  wolf2,
  reedsea1,
  reedsea2,
  reedsea3,
  sealord1,
  serpent1,
  unforged1,
  skywardpride1,
  skywardpride2,
  engulfinglightning1,
  engulfinglightning2,
  skywardspine1,
  skywardspine2,
  catch1,
  catch2,
  homa1,
  homa2,
  homa3,
  primordialjadewingedspear1,
  primordialjadewingedspear2,
  deathmatch1,
  deathmatch2,
  dragonsbane1,
  vortex1,
  vortex2,
  whitetassel1,
  kagura1,
  skywardatlas1,
  moonglow1,
  moonglow2,
  magicguide1,
};

// The figure at the equipped weapon's refinement; a figure in tenths is exact in tenths (1.8, not
// 1.7999999999999998).
double weaponFigure(const BuildState& s, WeaponFigure figure);

}  // namespace buildcalc
