#pragma once
// The declared attacks of Keqing: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace keqing {
using namespace declared_names;
inline constexpr AttackDef kStellarRestoration =
    attack("Stellar Restoration Slashing DMG", {atk(&S::keqingStellarRestorationSlashingDMG)},
           electro, skill);
inline constexpr AttackDef kStarwardSwordFirst =
    attack("Starward Sword First Attack DMG", {atk(&S::keqingStarwardSwordFirstAttackDMG)}, electro,
           burst);
inline constexpr AttackDef kStarwardSwordSlash =
    attack("Starward Sword Consecutive Slash DMG",
           {atk(&S::keqingStarwardSwordConsecutiveSlashDMG)}, electro, burst);
inline constexpr AttackDef kStarwardSwordLast = attack(
    "Starward Sword Last Attack DMG", {atk(&S::keqingStarwardSwordLastAttackDMG)}, electro, burst);
// The first attack, eight consecutive slashes and the last attack; the flat reaction additions
// count on hits 1, 4, 7 and 10 only.
inline constexpr LoopHit kStarwardSwordHits[] = {strikeOf(kStarwardSwordFirst),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeOf(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeOf(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeOf(kStarwardSwordLast)};
inline constexpr LoopDef kStarwardSword{kStarwardSwordHits};
// The first constellation's blink: 50 % of ATK.
inline constexpr AttackDef kAoeElectro =
    attack("AoE Electro DMG", {atk(buildcalc::kKeqingC1BlinkShare)}, electro, skill);
inline constexpr CommonHits kCommon{ElementRule(&S::keqinginfusionOn, electro, physical)};
inline constexpr AttackDef kLightningStiletto =
    attack("Lightning Stiletto DMG", {atk(&S::keqingLightningStilettoDMG)}, electro, skill);
inline constexpr AttackDef kThunderclapSlash =
    attack("Thunderclap Slash DMG", {atk(&S::keqingThunderclapSlashDMG)}, electro, skill);
}  // namespace keqing

}  // namespace attacks
