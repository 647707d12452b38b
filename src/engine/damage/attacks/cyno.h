#pragma once
// The declared attacks of Cyno: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// In Pactsworn Pathclearer Cyno's normal attacks are electro and, with his passive, add 150 % of
// Elemental Mastery; outside it they are physical.
namespace cyno {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::cynowolfsswiftnessOn, electro, physical)};
inline constexpr AttackDef normalHit(std::string_view name, double S::*ratio) {
  return attack(name,
                {atk(ratio), em(buildcalc::kCynoAuthorityNormalEmShare).onlyIf([](const S& s) {
                   return s.cynowolfsswiftnessOn && s.cynoauthorityOn;
                 })},
                kCommon.element, normal);
}
inline constexpr AttackDef k1Hit = normalHit("1-Hit Damage", &S::hit1DMG);
inline constexpr AttackDef k2Hit = normalHit("2-Hit Damage", &S::hit2DMG);
inline constexpr AttackDef k3Hit = normalHit("3-Hit Damage", &S::hit3DMG);
inline constexpr AttackDef k4Hit = normalHit("4-Hit Damage", &S::hit4DMG);
inline constexpr AttackDef k5Hit = normalHit("5-Hit Damage", &S::hit5DMG);
// One string in Pactsworn Pathclearer and one outside it; the flat reaction additions count on the
// first and fourth hit of the first only.
inline constexpr LoopHit kPathclearerStringHits[] = {
    strikeOf(k1Hit), strikeWithoutReaction(k2Hit), strikeWithoutReaction(k3Hit),
    strikeOf(k4Hit), strikeWithoutReaction(k4Hit), strikeWithoutReaction(k5Hit)};
inline constexpr LoopDef kPathclearerString{kPathclearerStringHits};
inline constexpr LoopHit kPlainStringHits[] = {
    strikeWithoutReaction(k1Hit), strikeWithoutReaction(k2Hit), strikeWithoutReaction(k3Hit),
    strikeWithoutReaction(k3Hit), strikeWithoutReaction(k4Hit)};
inline constexpr LoopDef kPlainString{kPlainStringHits};
// Mortuary Rite takes 35 % more with Featherfall; a Duststalker Bolt is 100 % of ATK and, with his
// passive, 250 % of Elemental Mastery.
inline constexpr AttackDef kMortuaryRite =
    attack("Mortuary Rite DMG", {atk(&S::cynoMortuaryRiteDMG)}, electro, skill)
        .withExtra({[](const S& s) {
          return s.cynofeatherfallOn ? buildcalc::kCynoFeatherfallBonus : 0.0;
        }});
inline constexpr AttackDef kDuststalkerBolt =
    attack("Duststalker Bolt DMG",
           {atk(100), em(buildcalc::kCynoAuthorityBoltEmShare).onlyIf(&S::cynoauthorityOn)},
           electro, skill);
inline constexpr AttackDef kChasmicSoulfarer = attack(
    "Secret Rite: Chasmic Soulfarer DMG", {atk(&S::cynoChasmicSoulfarerDMG)}, electro, skill);
}  // namespace cyno

}  // namespace attacks
