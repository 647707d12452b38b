#pragma once
// The source tables of the Reaction Panel: Elemental Mastery and the thirteen reaction groups.

#include <vector>

#include "ui/common/stat_group.h"

namespace lumvarro::layout::reactionpanel {

const std::vector<StatRowDef>& masteryRows();
const std::vector<StatGroupDef>& reactionGroups();

}  // namespace lumvarro::layout::reactionpanel
