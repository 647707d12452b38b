#pragma once
// The tables of the options column, one per section; each lives in its own file.

#include <span>

#include "screen/layout/options/option_row.h"

namespace lumvarro::options {

// "Character": the reaction switches, then "Talents" and the talent options.
std::span<const OptionRow> talentOptionRows();
// "Character": "Constellation" and the constellation options.
std::span<const OptionRow> constellationOptionRows();
// "Weapon".
std::span<const OptionRow> weaponOptionRows();
// "Artifact".
std::span<const OptionRow> setOptionRows();
// "Usual Buffs".
std::span<const OptionRow> teamBuffRows();
// "Manual Adjusts".
std::span<const OptionRow> manualAdjustRows();
// "diy".
std::span<const OptionRow> diyRows();

}  // namespace lumvarro::options
