#pragma once
// Elemental DMG bonus by character level. These tables are empty: every look-up finds nothing,
// which their readers treat as no contribution.

#include <optional>

namespace variables {

std::optional<double> cleveltoPhysicalDMGpercent(int level);
std::optional<double> cleveltoPyroDMGpercent(int level);
std::optional<double> cleveltoCryoDMGpercent(int level);
std::optional<double> cleveltoElectroDMGpercent(int level);
std::optional<double> cleveltoAnemoDMGpercent(int level);

}  // namespace variables
