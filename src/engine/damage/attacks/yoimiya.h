#pragma once
// The declared attacks of Yoimiya: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Yoimiya's normal attacks under Niwabi Fire-Dance: each hit's ratio times the skill's bonus.
namespace yoimiya {
using namespace declared_names;
template <auto kHit>
inline constexpr Number kTeikaRatio =
    [](const S& s) { return buildcalc::yoimiyaTeikaRatio(s, s.*kHit); };
template <auto kHit>
inline constexpr AttackDef teikaHit(std::string_view name) {
  return attack(name, {atk(kTeikaRatio<kHit>)}, pyro, normal);
}
inline constexpr AttackDef kTeika1Hit = teikaHit<&S::hit1DMG>("1-Hit Damage");
inline constexpr AttackDef kTeika2Hit = teikaHit<&S::hit2DMG>("2-Hit Damage");
inline constexpr AttackDef kTeika3Hit = teikaHit<&S::hit3DMG>("3-Hit Damage");
inline constexpr AttackDef kTeika4Hit = teikaHit<&S::hit4DMG>("4-Hit Damage");
inline constexpr AttackDef kTeika5Hit = teikaHit<&S::hit5DMG>("5-Hit Damage");
// One string: 1-Hit twice, 2-Hit, 3-Hit, 4-Hit twice, 5-Hit; shown vaporized, the first, fourth and
// seventh hit vaporize.
inline constexpr LoopHit kTeikaStringHits[] = {
    amplifiedStrikeOf(kTeika1Hit), strikeOf(kTeika1Hit), strikeOf(kTeika2Hit),
    amplifiedStrikeOf(kTeika3Hit), strikeOf(kTeika4Hit), strikeOf(kTeika4Hit),
    amplifiedStrikeOf(kTeika5Hit)};
inline constexpr LoopDef kTeikaString{kTeikaStringHits, kVaporizing<kPyroVaporize>};
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::yoimiyaChargedAimShootDMG)}, pyro, charged);
inline constexpr AttackDef kKindlingArrow =
    attack("Kindling Arrow", {atk(&S::yoimiyaKindlingArrowDMG)}, pyro, charged);
inline constexpr AttackDef kRyukinSaxifrage =
    attack("Ryukin Saxifrage", {atk(&S::yoimiyaRyukinSaxifrageDMG)}, pyro, burst);
inline constexpr AttackDef kAurousBlaze =
    attack("Aurous Blaze", {atk(&S::yoimiyaAurousBlazeDMG)}, pyro, burst);
}  // namespace yoimiya

}  // namespace attacks
