#pragma once
// The source tables of the Damageplus Panel's groups, in the order each group shows them.

#include <vector>

#include "ui/common/stat_table.h"

namespace lumvarro::layout::damageplus {

const std::vector<StatRowDef>& normalRows();
const std::vector<StatRowDef>& chargedRows();
const std::vector<StatRowDef>& plungeRows();
const std::vector<StatRowDef>& skillRows();
const std::vector<StatRowDef>& burstRows();
const std::vector<StatRowDef>& allRows();

const std::vector<StatRowDef>& physicalRows();
const std::vector<StatRowDef>& pyroRows();
const std::vector<StatRowDef>& hydroRows();
const std::vector<StatRowDef>& cryoRows();
const std::vector<StatRowDef>& electroRows();
const std::vector<StatRowDef>& anemoRows();
const std::vector<StatRowDef>& geoRows();
const std::vector<StatRowDef>& dendroRows();

}  // namespace lumvarro::layout::damageplus
