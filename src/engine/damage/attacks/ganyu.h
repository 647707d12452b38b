#pragma once
// The declared attacks of Ganyu: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/damage/attacks/common.h"

namespace attacks {

namespace ganyu {
using namespace declared_names;
inline constexpr AttackDef kFrostflakeArrow =
    attack("Frostflake Arrow", {atk(&S::ganyuFrostflakeArrowDMG)}, cryo, charged);
inline constexpr AttackDef kFrostflakeBloom =
    attack("Frostflake Bloom", {atk(&S::ganyuFrostflakeArrowBloomDMG)}, cryo, charged)
        .withExtra({&S::amosDMGbonus});
// The arrow and its bloom; shown melting, both melt.
inline constexpr LoopHit kFrostflakeAllHits[] = {amplifiedStrikeOf(kFrostflakeArrow),
                                                 amplifiedStrikeOf(kFrostflakeBloom)};
inline constexpr LoopDef kFrostflakeAll{kFrostflakeAllHits, kMelting<kCryoMelt>};
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::ganyuChargedAimShootDMG)}, cryo, charged);
inline constexpr AttackDef kTrailOfTheQilin =
    attack("Trail of the Qilin DMG", {atk(&S::ganyuTrailOfTheQilinDMG)}, cryo, skill);
inline constexpr AttackDef kCelestialShower =
    attack("Celestial Shower/per Ice Shard", {atk(&S::ganyuCelestialShowerDMG)}, cryo, burst);
}  // namespace ganyu

}  // namespace attacks
