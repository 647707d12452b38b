#pragma once
// The declared attacks of Kokomi: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// In Nereid's Ascension Kokomi's normal and charged attacks add a share of her total HP.
namespace kokomi {
using namespace declared_names;
inline constexpr AttackDef nereidsHit(std::string_view name, double S::*ratio, AttackKind kind,
                                      StateNumber hpRatio) {
  return attack(name, {atk(ratio), hp(hpRatio).orZeroUnless(&S::kokominereidsascensionOn)}, hydro,
                kind);
}
inline constexpr AttackDef normalHit(std::string_view name, double S::*ratio) {
  return nereidsHit(name, ratio, normal, &buildcalc::kokomiNormalAttackHPBonus);
}
inline constexpr AttackDef kChargedAttack = nereidsHit(
    "Charged Attack Damage", &S::chargedAttackDMG, charged, &buildcalc::kokomiChargedAttackHPBonus);
// The first constellation's fish: 30 % of max HP.
inline constexpr AttackDef kSwimmingFish =
    attack("Swimming Fish Damage", {hp(buildcalc::kKokomiC1FishHpShare)}, hydro, other);
inline constexpr CommonHits kCommon{hydro};
inline constexpr AttackDef k1Hit = normalHit(kNormalHits[0].name, &S::hit1DMG);
inline constexpr AttackDef k2Hit = normalHit(kNormalHits[1].name, &S::hit2DMG);
inline constexpr AttackDef k3Hit = normalHit(kNormalHits[2].name, &S::hit3DMG);
// Bake-Kurage adds a share of her max HP in Nereid's Ascension.
inline constexpr AttackDef kBakeKurage = attack(
    "Bake Kurage Damage",
    {atk(&S::kokomiKurageDMG),
     hp(&S::kokomiNereidsAscensionKurageDMGBonus).orZeroUnless(&S::kokominereidsascensionOn)},
    hydro, skill);
inline constexpr AttackDef kNereidsAscension =
    attack("Nereid's Ascension", {hp(&S::kokomiNereidsAscensionDMG)}, hydro, burst);
}  // namespace kokomi

}  // namespace attacks
