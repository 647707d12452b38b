#pragma once
// The source tables of the Damageplus Panel's groups, in the order each group shows them.

#include <vector>

#include "ui/common/stat_table.h"

namespace lumvarro::layout::damageplus {

const std::vector<StatRowSpec>& normalRows();
const std::vector<StatRowSpec>& chargedRows();
const std::vector<StatRowSpec>& plungeRows();
const std::vector<StatRowSpec>& skillRows();
const std::vector<StatRowSpec>& burstRows();
const std::vector<StatRowSpec>& allRows();

const std::vector<StatRowSpec>& physicalRows();
const std::vector<StatRowSpec>& pyroRows();
const std::vector<StatRowSpec>& hydroRows();
const std::vector<StatRowSpec>& cryoRows();
const std::vector<StatRowSpec>& electroRows();
const std::vector<StatRowSpec>& anemoRows();
const std::vector<StatRowSpec>& geoRows();
const std::vector<StatRowSpec>& dendroRows();

}  // namespace lumvarro::layout::damageplus
