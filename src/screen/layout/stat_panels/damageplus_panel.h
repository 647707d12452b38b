#pragma once
// The Damageplus Panel: every damage bonus of the build as a total with its sources, in fourteen
// groups: the three attack kinds, the eight elements, skill, burst and the bonus to every hit.

#include <string_view>
#include <vector>

#include "ui/common/stat_card_model.h"

namespace lumvarro::layout::damageplus {

StatCard build(const BuildState& s, const Translator& tr, int statScale);

std::vector<std::string_view> texts();

}  // namespace lumvarro::layout::damageplus
