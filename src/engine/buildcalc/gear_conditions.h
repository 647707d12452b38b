#pragma once
// When a weapon or set effect counts: the stat computation adds it under these conditions, and the
// stat panels show its line under the same ones.

#include "engine/state/build_state.h"

namespace buildcalc {

// Troupe's Dawnlight 4-piece: charged attack DMG +35 % for characters who use a bow or a catalyst.
bool troupeDawnlightCharged(const BuildState& s);

// Golden Majesty's shield strength, +20/25/30/35/40 % by refinement: Vortex Vanquisher, The
// Unforged and Memory of Dust.
bool goldenMajestyShield(const BuildState& s);

}  // namespace buildcalc
