#pragma once
// The declared attacks of Fischl: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace fischl {
using namespace declared_names;
inline constexpr AttackDef kOzAttack =
    attack("Oz’s ATK DMG", {atk(&S::fischlOzsATKDMG)}, electro, skill);
// Oz's summoning deals 200 % of ATK more with the second constellation.
inline constexpr AttackDef kOzSummoning = attack(
    "Oz’s Summoning DMG", {atk([](const S& s) {
      return s.fischlOzsSummoningDMG + (s.fischlc2On ? buildcalc::kFischlC2SummoningShare : 0.0);
    })},
    electro, skill);
// Stellar Predator: 152.7 % of the charged aimed shot.
inline constexpr double kStellarPredatorShare = 152.7;
inline constexpr AttackDef kStellarPredator = attack(
    "Stellar Predator DMG",
    {atk([](const S& s) { return s.fischlChargedAimShootDMG * kStellarPredatorShare / 100; })},
    electro, skill);
inline constexpr AttackDef kSinfulHex =
    attack("Undone Be Thy Sinful Hex DMG", {atk(buildcalc::kFischlSinfulHexShare)}, electro, skill);
// The sixth constellation's joint attack (30 %), the fourth's additional hit (222 %) and the
// first's Raven joint attack (22 %, physical).
inline constexpr AttackDef kOzJointAttack =
    attack("Oz’s Joint attack DMG", {atk(buildcalc::kFischlC6JointAttackShare)}, electro, skill);
inline constexpr AttackDef kAdditionalBurstHit =
    attack("Additional DMG", {atk(buildcalc::kFischlC4BurstHitShare)}, electro, burst);
inline constexpr AttackDef kRavenJointAttack =
    attack("Raven eyes Joint attack DMG", {atk(buildcalc::kFischlC1RavenShare)}, physical, normal);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit to 5-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::fischlChargedAimShootDMG)}, electro, charged);
inline constexpr AttackDef kFallingThunder =
    attack("Falling Thunder DMG", {atk(&S::fischlFallingThunderDMG)}, electro, burst);
}  // namespace fischl

}  // namespace attacks
