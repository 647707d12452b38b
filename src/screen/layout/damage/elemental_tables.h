#pragma once
// The rows of the "Elemental Skill Panel", the "Elemental Burst Panel" and the "Elemental
// Reactions Panel" of the damage column.

#include <span>
#include <string_view>
#include <vector>

#include "ui/damage/damage_table.h"

namespace lumvarro::layout::elemental {

// One block per character key, "diy" included.
std::span<const damage::DamageBlock> skillBlocks();
// One block per character key but "itto", "xiao", "cyno" and "nahida", whose column has no burst
// panel.
std::span<const damage::DamageBlock> burstBlocks();
// The reaction blocks every character shows.
std::span<const damage::DamageRowDef> reactionRows();

// Every text the rows of the three panels translate.
std::vector<std::string_view> texts();

}  // namespace lumvarro::layout::elemental
