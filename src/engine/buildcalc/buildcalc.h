#pragma once
// The stat computation: turns the inputs of the build into every computed value.

#include <optional>
#include <string_view>

#include "engine/state/build_state.h"

namespace buildcalc {

// One full run: default weapon on a character change, the buff flag, then every step in order.
void buildcalc(BuildState& s);

// The weapon a character starts with; none for "diy" and for unknown keys.
std::optional<std::string_view> defaultWeapon(std::string_view character);

// True when any team buff or manual extra is switched on.
bool anyBuffActive(const BuildState& s);

}  // namespace buildcalc
