#pragma once
// The level base of transformative and catalyze reactions, by character level 1..90.

#include <optional>

namespace variables {

std::optional<double> electroReactionBaseBYlv(int level);

}  // namespace variables
