#pragma once
// The rows of the Basic Panel's six stat blocks, in the order they are shown.

#include <vector>

#include "ui/common/stat_table.h"

namespace lumvarro::layout::basicpanel {

const std::vector<StatRowSpec>& atkRows();
const std::vector<StatRowSpec>& hpRows();
const std::vector<StatRowSpec>& defRows();
const std::vector<StatRowSpec>& energyRechargeRows();
const std::vector<StatRowSpec>& shieldRows();
const std::vector<StatRowSpec>& healingRows();

}  // namespace lumvarro::layout::basicpanel
