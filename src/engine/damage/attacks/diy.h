#pragma once
// The declared attacks of the custom character ("diy"): one attack per typed multiplier, of
// whatever element its row shows.

#include "engine/damage/attacks/common.h"

namespace attacks {

// The custom character's typed multipliers.
namespace diy {
inline constexpr CommonHit kNormalAttack{"Normal Attack Damage", &BuildState::manualnormalatk,
                                         AttackKind::normal};
inline constexpr CommonHit kChargedAttack{"Charged Attack Damage", &BuildState::manualchargedatk,
                                          AttackKind::charged};
inline constexpr CommonHit kPlunge{"Plunge Damage", &BuildState::manualplungeatk,
                                   AttackKind::plunge};
inline constexpr CommonHit kSkill{"Elemental Skill Damage", &BuildState::manualelementalskill,
                                  AttackKind::skill};
inline constexpr CommonHit kBurst{"Elemental Burst Damage", &BuildState::manualelementalburst,
                                  AttackKind::burst};
// One multiplier as a hit of `element`.
constexpr AttackDef as(const CommonHit& multiplier, Element element) {
  return CommonHits{element}(multiplier);
}
}  // namespace diy

}  // namespace attacks
