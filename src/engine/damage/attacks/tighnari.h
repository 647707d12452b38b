#pragma once
// The declared attacks of Tighnari: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Tighnari's charged shots take CRIT Rate with his first constellation.
namespace tighnari {
using namespace declared_names;
inline constexpr AttackDef chargedShot(std::string_view name, Number ratio) {
  return attack(name, {atk(ratio)}, dendro, charged).withCritRate(&buildcalc::tighnariC1CritRate);
}
inline constexpr AttackDef kClusterbloomArrow =
    chargedShot("Clusterbloom Arrow DMG", &S::tighnariClusterbloomArrowDMG);
// The sixth constellation's arrow: 150 % of ATK.
inline constexpr AttackDef kClusterbloomArrowC6 =
    chargedShot("Clusterbloom Arrow DMG", buildcalc::kTighnariC6ArrowShare);
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kChargedAimShot =
    chargedShot("Charged Aim Shoot Damage", &S::tighnariChargedAimShootDMG);
inline constexpr AttackDef kWreathArrow =
    chargedShot("Wreath Arrow DMG", &S::tighnariWreathArrowDMG);
inline constexpr AttackDef kVijnanaPhalaMine =
    attack("Vijnana-Phala Mine DMG", {atk(&S::tighnariVijnanaPhalaMineDMG)}, dendro, skill);
inline constexpr AttackDef kTanglevineShaft =
    attack("Tanglevine Shaft DMG", {atk(&S::tighnariTanglevineShaftDMG)}, dendro, burst);
inline constexpr AttackDef kSecondaryTanglevineShaft =
    attack("Secondary Tanglevine Shaft DMG", {atk(&S::tighnariSecondaryTanglevineShaftDMG)}, dendro,
           burst);
}  // namespace tighnari

}  // namespace attacks
