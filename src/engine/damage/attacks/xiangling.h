#pragma once
// The declared attacks of Xiangling: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace xiangling {
using namespace declared_names;
inline constexpr AttackDef kPyronado =
    attack("Pyronado Damage", {atk(&S::xianglingPyronadoDMG)}, pyro, burst);
// The second constellation's explosion: 75 % of ATK.
inline constexpr AttackDef kOilMeetsFire =
    attack("Oil Meets Fire Damage", {atk(buildcalc::kXianglingC2ExplosionShare)}, pyro, other);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, the 3-Hit's two strikes, the 4-Hit's four strikes, 5-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 3, 4, 4, 4, 4, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kGuobaAttack =
    attack("Guoba Attack Damage", {atk(&S::xianglingGuobaAttackDMG)}, pyro, skill);
inline constexpr AttackDef kPyronado1HitSwing =
    attack("Pyronado 1hit Swing Damage", {atk(&S::xianglingPyronado1hitSwingDMG)}, pyro, burst);
inline constexpr AttackDef kPyronado2HitSwing =
    attack("Pyronado 2hit Swing Damage", {atk(&S::xianglingPyronado2hitSwingDMG)}, pyro, burst);
inline constexpr AttackDef kPyronado3HitSwing =
    attack("Pyronado 3hit Swing Damage", {atk(&S::xianglingPyronado3hitSwingDMG)}, pyro, burst);
}  // namespace xiangling

}  // namespace attacks
