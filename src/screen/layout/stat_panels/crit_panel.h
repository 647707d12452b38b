#pragma once
// The Crit Panel: CRIT Rate and CRIT DMG as base + bonus = total with every source itemised, a
// marker bar for Kokomi, and the extra CRIT Rate of elemental bursts that "The Catch" gives.

#include <string_view>
#include <vector>

#include "ui/common/stat_card_model.h"

namespace lumvarro::layout::critpanel {

// The blocks of the card, in order.
enum Block { critRate, kokomiMarker, critDmg, burst, blockCount };

StatCard build(const BuildState& s, const Translator& tr, int statScale);

std::vector<std::string_view> texts();

}  // namespace lumvarro::layout::critpanel
