#pragma once
// The declared attacks of Zhongli: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/damage/attacks/common.h"

namespace attacks {

// Zhongli's common attacks add his attack share of max HP, Stone Stele and its resonance his skill
// share, Planet Befall his burst share.
namespace zhongli {
using namespace declared_names;
inline constexpr CommonHits kCommon{physical, {hp(&S::zhongliAttackHPratio)}};
// One string: 1-Hit to 4-Hit, the 5-Hit's four strikes, 6-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4, 5, 5, 5, 5, 6});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef stoneStele(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), hp(&S::zhongliSkillHPratio)}, geo, skill);
}
inline constexpr AttackDef kPlanetBefall =
    attack("Planet Befall DMG", {atk(&S::zhongliPlanetBefallDMG), hp(&S::zhongliBurstHPratio)}, geo,
           burst);
inline constexpr AttackDef kStoneStelePress =
    stoneStele("Stone Stele Press DMG", &S::zhongliStoneStelePressDMG);
inline constexpr AttackDef kStoneSteleHold =
    stoneStele("Stone Stele Hold DMG", &S::zhongliStoneSteleHoldDMG);
inline constexpr AttackDef kResonance = stoneStele("Resonance DMG", &S::zhongliResonanceDMG);
}  // namespace zhongli

}  // namespace attacks
