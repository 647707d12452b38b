#pragma once
// The rows of the "Normal ATK DMG Panel": one block per character key, and the weapon rows that
// every character shows after its block.

#include <span>

#include "ui/damage/damage_table.h"

namespace lumvarro::layout::normal_atk {

// Every block, in panel order.
std::span<const damage::DamageBlock> normalAtkBlocks();
// The blocks of "ganyu" to "xingqiu" and of "yelan" to "diy".
std::span<const damage::DamageBlock> blocksGanyuToXingqiu();
std::span<const damage::DamageBlock> blocksYelanToDiy();
// The rows of the weapons' own hits.
std::span<const damage::DamageRowDef> weaponProcRows();

}  // namespace lumvarro::layout::normal_atk
