#pragma once
// The rows of the Basic Panel's six stat blocks, in the order they are shown.

#include <vector>

#include "ui/common/stat_table.h"

namespace lumvarro::layout::basicpanel {

const std::vector<StatRowDef>& atkRows();
const std::vector<StatRowDef>& hpRows();
const std::vector<StatRowDef>& defRows();
const std::vector<StatRowDef>& energyRechargeRows();
const std::vector<StatRowDef>& shieldRows();
const std::vector<StatRowDef>& healingRows();

}  // namespace lumvarro::layout::basicpanel
