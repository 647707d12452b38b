/*
 * Answers with nullopt without reading the level, so a caller gets the same empty result for every
 * level, in range or not.
 */
#include "engine/variables/character_level_bonus.h"

namespace variables {

std::optional<double> cleveltoPhysicalDMGpercent(int) {
  return std::nullopt;
}
std::optional<double> cleveltoPyroDMGpercent(int) {
  return std::nullopt;
}
std::optional<double> cleveltoCryoDMGpercent(int) {
  return std::nullopt;
}
std::optional<double> cleveltoElectroDMGpercent(int) {
  return std::nullopt;
}
std::optional<double> cleveltoAnemoDMGpercent(int) {
  return std::nullopt;
}

}  // namespace variables
