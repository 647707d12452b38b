#pragma once
// Equipping a weapon: its curves, its passive toggles and zeroed weapon contributions.

#include <string_view>

#include "engine/state/build_state.h"

namespace buildcalc {

// Stores weaponKey into `weapon`, replaces every weapon curve (all-zero base ATK and empty
// secondary curves for a key without a row), zeroes the weapon contributions and sets the passive
// toggles. Any text is accepted; `weaponlv` and `weaponref` are left alone.
void weaponstatcontrol(BuildState& s, std::string_view weaponKey);

}  // namespace buildcalc
