#pragma once
// The declared attacks of Xiao: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/damage/attacks/common.h"

namespace attacks {

namespace xiao {
using namespace declared_names;
// In Bane of All Evil his attacks are anemo.
inline constexpr CommonHits kCommon{ElementRule(&S::xiaobaneOn, anemo, physical)};
inline constexpr AttackDef kHighPlunge = kCommon(kPlungeHits[2]);
inline constexpr AttackDef kLemniscaticWindCycling =
    attack("Lemniscatic Wind Cycling DMG", {atk(&S::xiaoLemniscaticWindCyclingDMG)}, anemo, skill);
}  // namespace xiao

}  // namespace attacks
