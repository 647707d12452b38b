#pragma once
// The declared attacks of Yelan: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace yelan {
using namespace declared_names;
inline constexpr AttackDef kLingeringLifeline =
    attack("Lingering Lifeline Damage", {hp(&S::yelanLingeringLifelineDMG)}, hydro, skill);
inline constexpr AttackDef kExquisiteThrow =
    attack("Exquisite Throw Damage", {hp(&S::yelanExquisiteThrowDMG)}, hydro, burst);
// The second constellation's additional arrow: 14 % of max HP.
inline constexpr AttackDef kAdditionalExquisiteThrow =
    attack("Addtional Exquisite Throw Damage", {hp(buildcalc::kYelanC2ArrowHpShare)}, hydro, burst);
// The sixth constellation's Breakthrough Barb: 156 % of the barb's ratio.
inline constexpr int kSpecialBreakthroughBarbShare = 156;
inline constexpr AttackDef kSpecialBreakthroughBarb =
    attack("Special Breakthrough Barb Damage", {hp([](const S& s) {
             return kSpecialBreakthroughBarbShare / 100.0 * s.yelanBreakthroughBarbDMG;
           })},
           hydro, charged);
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kBreakthroughBarb =
    attack("Breakthrough Barb Damage", {hp(&S::yelanBreakthroughBarbDMG)}, hydro, charged);
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::yelanChargedAimShootDMG)}, hydro, charged);
inline constexpr AttackDef kDepthClarionDice =
    attack("Depth-Clarion Dice Damage", {hp(&S::yelanDepthClarionDiceDMG)}, hydro, burst);
}  // namespace yelan

}  // namespace attacks
