#pragma once
// The declared attacks of Hu Tao: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace hutao {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::hutaoparamitaOn, pyro, physical)};
inline constexpr AttackDef kChargedAttack = kCommon(kChargedHit);
inline constexpr AttackDef kSpiritSoother =
    attack("Spirit Soother DMG", {atk(&buildcalc::hutaoSpiritSootherRatio)}, pyro, burst);
// Blood Blossom adds 10 % of max HP with the second constellation.
inline constexpr AttackDef kBloodBlossom =
    attack("Blood Blossom DMG",
           {atk(&S::hutaoBloodBlossomDMG),
            hp(buildcalc::kHutaoC2BloodBlossomHpShare).orZeroUnless(&S::hutaoc2On)},
           pyro, skill);
}  // namespace hutao

}  // namespace attacks
