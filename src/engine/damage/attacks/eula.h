#pragma once
// The declared attacks of Eula: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace eula {
using namespace declared_names;
inline constexpr AttackDef kLightfallSword =
    attack("Lightfall Sword", {atk(&buildcalc::eulaLightfallSwordDMG)}, physical, burst)
        .withExtra({&buildcalc::eulaC4Bonus});
// Roiling Rime is a Lightfall Sword of half the base: a physical burst hit.
inline constexpr AttackDef kRoilingRime =
    attack("Roiling Rime", {atk([](const S& s) { return s.eulaLightfallSwordBaseDMG / 2; })},
           physical, burst)
        .withExtra({&buildcalc::eulaC4Bonus});
// One of Glacial Illumination's two halves.
inline constexpr AttackDef kGlacialIllumination =
    attack("Glacial Illumination",
           {atk([](const S& s) { return s.eulaGlacialIlluminationDMG / 2; })}, cryo, burst);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, the 3-Hit's two strikes, 4-Hit, the 5-Hit's two strikes.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 3, 4, 5, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kIcetideVortexPress =
    attack("IceTide Vortex(press)", {atk(&S::eulaIcetideVortexPressDMG)}, cryo, skill);
inline constexpr AttackDef kIcetideVortexHold =
    attack("IceTide Vortex(hold)", {atk(&S::eulaIcetideVortexHoldDMG)}, cryo, skill);
inline constexpr AttackDef kIcewhirlBrand =
    attack("Icewhirl Brand", {atk(&S::eulaIcewhirlBrandDMG)}, cryo, skill);
}  // namespace eula

}  // namespace attacks
