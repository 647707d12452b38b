#pragma once
// The declared attacks of Nilou: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Nilou: the first constellation adds 65 % to Luminous Illusion, the fourth 50 % to her burst.
namespace nilou {
using namespace declared_names;
inline constexpr AttackDef kLuminousIllusion =
    attack("Luminous Illusion DMG", {hp(&S::nilouLuminousIllusionDMG)}, hydro, skill)
        .withExtra({[](const S& s) { return s.nilouc1On ? buildcalc::kNilouC1Bonus : 0.0; }});
inline constexpr Number kC4Bonus = [](const S& s) {
  return s.nilouc4On ? buildcalc::kNilouC4Bonus : 0.0;
};
inline constexpr AttackDef kDanceOfAbzendegi =
    attack("Dance of Abzendegi DMG", {hp(&S::nilouDanceOfAbzendegiDMG)}, hydro, burst)
        .withExtra({kC4Bonus});
inline constexpr AttackDef kLingeringAeon =
    attack("Lingering Aeon DMG", {hp(&S::nilouLingeringAeonDMG)}, hydro, burst)
        .withExtra({kC4Bonus});
inline constexpr CommonHits kCommon{physical};
// The dance's steps scale with max HP alone.
inline constexpr AttackDef danceStep(std::string_view name, double S::*ratio) {
  return attack(name, {hp(ratio)}, hydro, skill);
}
inline constexpr AttackDef kDanceOfHaftkarsvar =
    danceStep("Dance of Haftkarsvar DMG", &S::nilouDanceOfHaftkarsvarDMG);
inline constexpr AttackDef kSwordDance1Hit =
    danceStep("Sword Dance 1Hit DMG", &S::nilouSwordDance1HitDMG);
inline constexpr AttackDef kWhirlingSteps1Hit =
    danceStep("Whirling Steps 1Hit DMG", &S::nilouWhirlingSteps1HitDMG);
inline constexpr AttackDef kSwordDance2Hit =
    danceStep("Sword Dance 2Hit DMG", &S::nilouSwordDance2HitDMG);
inline constexpr AttackDef kWhirlingSteps2Hit =
    danceStep("Whirling Steps 2Hit DMG", &S::nilouWhirlingSteps2HitDMG);
inline constexpr AttackDef kWaterWheel = danceStep("Water Wheel DMG", &S::nilouWaterWheelDMG);
}  // namespace nilou

}  // namespace attacks
