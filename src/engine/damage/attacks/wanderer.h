#pragma once
// The declared attacks of Wanderer: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Kuugo: Fushoudan hits are the normal attacks times the skill's factor.
namespace wanderer {
using namespace declared_names;
template <auto kHit>
inline constexpr Number kFushoudanRatio =
    [](const S& s) { return buildcalc::wandererFushoudanRatio(s, s.*kHit); };
template <auto kHit>
inline constexpr AttackDef fushoudanHit(std::string_view name) {
  return attack(name, {atk(kFushoudanRatio<kHit>)}, anemo, normal);
}
inline constexpr AttackDef kFushoudan1Hit = fushoudanHit<&S::hit1DMG>("Kuugo: Fushoudan 1-Hit DMG");
inline constexpr AttackDef kFushoudan2Hit = fushoudanHit<&S::hit2DMG>("Kuugo: Fushoudan 2-Hit DMG");
inline constexpr AttackDef kFushoudan3Hit = fushoudanHit<&S::hit3DMG>("Kuugo: Fushoudan 3-Hit DMG");
// The sixth constellation adds 40 % of each Fushoudan hit again.
inline constexpr int kFushoudanExtraShare = 40;
template <auto kHit>
inline constexpr AttackDef fushoudanExtraHit(std::string_view name) {
  return attack(name, {atk([](const S& s) {
                  return buildcalc::wandererFushoudanRatio(s, s.*kHit) *
                         (kFushoudanExtraShare / 100.0);
                })},
                anemo, normal);
}
// Toufukai: the charged attack's ratio times the skill's share.
inline constexpr AttackDef kToufukai =
    attack("Kuugo: Toufukai DMG",
           {atk([](const S& s) { return s.chargedAttackDMG * s.wandererToufukaiDMG / 100; })},
           anemo, charged);
// A wind arrow of Gales of Reverie: 35 % of ATK, 60 % with the first constellation.
inline constexpr Number kWindArrowRatio = [](const S& s) {
  return buildcalc::kWandererWindArrowShare +
         (s.wandererc1On ? buildcalc::kWandererC1ArrowBonus : 0);
};
inline constexpr AttackDef kWindArrow =
    attack("Wind arrow DMG", {atk(kWindArrowRatio)}, anemo, other);
inline constexpr AttackDef kFiveCeremonialPlays =
    attack("Kyougen: Five Ceremonial Plays DMG", {atk(&S::wandererFiveCeremonialPlaysDMG)}, anemo,
           burst)
        .withExtra({&buildcalc::wandererC2BurstBonus});
inline constexpr CommonHits kCommon{anemo};
inline constexpr AttackDef kSongOfTheWind =
    attack("Hanega: Song of the Wind DMG", {atk(&S::wandererSongOfTheWindDMG)}, anemo, skill);
inline constexpr AttackDef kFushoudan1HitExtra =
    fushoudanExtraHit<&S::hit1DMG>("Kuugo: Fushoudan 1-Hit additional DMG");
inline constexpr AttackDef kFushoudan2HitExtra =
    fushoudanExtraHit<&S::hit2DMG>("Kuugo: Fushoudan 2-Hit additional DMG");
inline constexpr AttackDef kFushoudan3HitExtra =
    fushoudanExtraHit<&S::hit3DMG>("Kuugo: Fushoudan 3-Hit additional DMG");
}  // namespace wanderer

}  // namespace attacks
