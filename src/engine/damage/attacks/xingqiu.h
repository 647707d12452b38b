#pragma once
// The declared attacks of Xingqiu: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace xingqiu {
using namespace declared_names;
inline constexpr AttackDef kRaincutter = attack("Guhua Sword:Raincutter rain sword Damage",
                                                {atk(&S::xingqiuRaincutterDMG)}, hydro, burst);
// Fatal Rainscreen deals half again with the fourth constellation.
template <auto kRatio>
inline constexpr Number kRainscreenRatio = [](const S& s) {
  return s.*kRatio * (s.xingqiuc4On ? 1 + buildcalc::kXingqiuC4RainscreenBonus / 100.0 : 1.0);
};
inline constexpr AttackDef kFatalRainscreen1Hit =
    attack("Guhua Sword:Fatal Rainscreen 1hit Damage",
           {atk(kRainscreenRatio<&S::xingqiuFatalRainscreen1hitDMG>)}, hydro, skill);
inline constexpr AttackDef kFatalRainscreen2Hit =
    attack("Guhua Sword:Fatal Rainscreen 2hit Damage",
           {atk(kRainscreenRatio<&S::xingqiuFatalRainscreen2hitDMG>)}, hydro, skill);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, the 3-Hit's two strikes, 4-Hit, the 5-Hit's two strikes.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 3, 4, 5, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
}  // namespace xingqiu

}  // namespace attacks
