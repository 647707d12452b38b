#pragma once
// The declared attacks of Ayaka: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/damage/attacks/common.h"

namespace attacks {

namespace ayaka {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::ayakainfusionOn, cryo, physical)};
inline constexpr AttackDef kChargedAttack = kCommon(kChargedHit);
inline constexpr AttackDef kSoumetsuCutting =
    attack("Soumetsu(Cutting)", {atk(&S::ayakaSoumetsuCuttingDMG)}, cryo, burst);
inline constexpr AttackDef kHyouka = attack("Hyouka", {atk(&S::ayakaHyoukaDMG)}, cryo, skill);
inline constexpr AttackDef kSoumetsuBloom =
    attack("Soumetsu(Bloom)", {atk(&S::ayakaSoumetsuBloomDMG)}, cryo, burst);
}  // namespace ayaka

}  // namespace attacks
