#pragma once
// The Reaction Panel: Elemental Mastery itemised, then for each of thirteen reactions the bonus
// the build adds to its damage, with its sources.

#include <string_view>
#include <vector>

#include "ui/common/stat_card_model.h"

namespace lumvarro::layout::reactionpanel {

// The first block is Elemental Mastery; the reaction groups follow.
StatCard build(const BuildState& s, const Translator& tr, int statScale);

std::vector<std::string_view> texts();

}  // namespace lumvarro::layout::reactionpanel
