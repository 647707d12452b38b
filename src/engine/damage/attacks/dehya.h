#pragma once
// The declared attacks of Dehya: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Molten Inferno's hits add 3.6 % of max HP with the first constellation, the Lioness' Bite 6 %;
// the sixth adds CRIT Rate and CRIT DMG to the Bite per stack.
namespace dehya {
using namespace declared_names;
inline constexpr Term kMoltenInfernoC1 =
    hp(buildcalc::kDehyaC1MoltenInfernoHpShare).orZeroUnless(&S::dehyac1On);
inline constexpr Term kLionessBiteC1 =
    hp(buildcalc::kDehyaC1LionessBiteHpShare).orZeroUnless(&S::dehyac1On);
inline constexpr AttackDef moltenInferno(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), kMoltenInfernoC1}, pyro, skill);
}
inline constexpr AttackDef kIndomitableFlame =
    moltenInferno("Molten Inferno:Indomitable Flame DMG", &S::dehyaIndomitableFlameDMG);
inline constexpr AttackDef kRangingFlame =
    moltenInferno("Molten Inferno:Ranging Flame DMG", &S::dehyaRangingFlameDMG);
inline constexpr AttackDef kField =
    attack("Molten Inferno:Field DMG",
           {atk(&S::dehyaFieldATKDMG), hp(&S::dehyaFieldHPBonus), kMoltenInfernoC1}, pyro, skill)
        .withExtra({&buildcalc::dehyaC2Bonus});
inline constexpr AttackDef lionessBite(std::string_view name, double S::*atkRatio,
                                       double S::*hpRatio) {
  return attack(name, {atk(atkRatio), hp(hpRatio), kLionessBiteC1}, pyro, burst)
      .withCritRate(&buildcalc::dehyaC6CritRate)
      .withCritDamage(&buildcalc::dehyaC6CritDamage);
}
inline constexpr AttackDef kFlameManesFist =
    lionessBite("The Lioness' Bite: Flame-Mane's Fist DMG", &S::dehyaFlameManesFistATKDMG,
                &S::dehyaFlameManesFistHPBonus);
inline constexpr AttackDef kIncinerationDrive =
    lionessBite("The Lioness' Bite: Incineration Drive DMG", &S::dehyaIncinerationDriveATKDMG,
                &S::dehyaIncinerationDriveHPBonus);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit to 4-Hit; the 3-Hit strikes twice, yet the string counts it once.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
}  // namespace dehya

}  // namespace attacks
