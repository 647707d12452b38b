#pragma once
// The declared attacks of Yae Miko: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace yae {
using namespace declared_names;
inline constexpr AttackDef kSesshouSakura =
    attack("Yakan Evocation: Sesshou Sakura DMG", {atk(&S::yaeSesshouSakuraDMG)}, electro, skill)
        .ignoringDef(&buildcalc::yaeC6IgnoredDef);
inline constexpr AttackDef kTenkoThunderbolt =
    attack("Tenko Thunderbolt DMG", {atk(&S::yaeTenkoThunderboltDMG)}, electro, burst);
inline constexpr CommonHits kCommon{electro};
inline constexpr AttackDef kTenkoKenshin =
    attack("Great Secret Art:Tenko Kenshin DMG", {atk(&S::yaeTenkoKenshinDMG)}, electro, burst);
}  // namespace yae

}  // namespace attacks
