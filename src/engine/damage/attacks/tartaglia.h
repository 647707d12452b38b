/*
 * Builds constants that each tie a panel label to one ATK-scaled term, an element and an attack
 * kind. The term holds a pointer to a member of S rather than a number, so one constant serves
 * whatever talent ratio the build state holds when it is read. The six melee strikes are also
 * gathered into an array and wrapped as a loop, which is why they stand before it.
 */
#pragma once
// The declared attacks of Tartaglia: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/damage/attacks/common.h"

namespace attacks {

namespace tartaglia {
using namespace declared_names;
inline constexpr AttackDef kObliterationMelee = attack(
    "Havoc:Obliteration Melee Damage", {atk(&S::tartagliaObliterationMeleeDMG)}, hydro, burst);
// Physical is set for the common hits alone; the hydro melee strikes below are declared one by one
// and take nothing from here.
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::tartagliaChargedAimShootDMG)}, hydro, charged);
// The four Riptide hits differ in kind: Flash and Burst are normal, Slash is skill and Blast is
// burst. Changing a kind would change which DMG bonus and flat additions the hit receives.
inline constexpr AttackDef kRiptideFlash =
    attack("Riptide Flash Damage", {atk(&S::tartagliaRiptideFlashDMG)}, hydro, normal);
inline constexpr AttackDef kRiptideBurst =
    attack("Riptide Burst Damage", {atk(&S::tartagliaRiptideBurstDMG)}, hydro, normal);
// Foul Legacy: Raging Tide's melee stance, its hits hydro.
inline constexpr AttackDef kRagingTideStanceChange =
    attack("Raging Tide Stance Change Damage", {atk(&S::tartagliaRagingTideStanceChangeDMG)}, hydro,
           skill);
// The label doesn't name the stance, so code that needs this hit must refer to the constant and
// not search by text.
inline constexpr AttackDef kRagingTide1Hit =
    attack("1-Hit Damage", {atk(&S::tartagliaRagingTide1hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide2Hit =
    attack("2-Hit Damage", {atk(&S::tartagliaRagingTide2hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide3Hit =
    attack("3-Hit Damage", {atk(&S::tartagliaRagingTide3hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide4Hit =
    attack("4-Hit Damage", {atk(&S::tartagliaRagingTide4hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide5Hit =
    attack("5-Hit Damage", {atk(&S::tartagliaRagingTide5hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide6Hit =
    attack("6-Hit Damage", {atk(&S::tartagliaRagingTide6hitDMG)}, hydro, normal);
// One string in Raging Tide: 1-Hit to 6-Hit.
inline constexpr LoopHit kRagingTideStringHits[] = {
    strikeOf(kRagingTide1Hit), strikeOf(kRagingTide2Hit), strikeOf(kRagingTide3Hit),
    strikeOf(kRagingTide4Hit), strikeOf(kRagingTide5Hit), strikeOf(kRagingTide6Hit)};
// Each strike enters once and through strikeOf, with none marked as amplified, and no reaction is
// passed here.
inline constexpr LoopDef kRagingTideString{kRagingTideStringHits};
inline constexpr AttackDef kRagingTideCharged =
    attack("Charged Attack Damage", {atk(&S::tartagliaRagingTideChargedAttackDMG)}, hydro, charged);
inline constexpr AttackDef kRiptideSlash =
    attack("Riptide Slash Damage", {atk(&S::tartagliaRiptideSlashDMG)}, hydro, skill);
inline constexpr AttackDef kObliterationRanged = attack(
    "Havoc:Obliteration Ranged Damage", {atk(&S::tartagliaObliterationRangedDMG)}, hydro, burst);
inline constexpr AttackDef kRiptideBlast =
    attack("Riptide Blast Damage", {atk(&S::tartagliaRiptideBlastDMG)}, hydro, burst);
}  // namespace tartaglia

}  // namespace attacks
