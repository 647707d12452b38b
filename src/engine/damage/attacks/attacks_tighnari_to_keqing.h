#pragma once
// The declared attacks of "tighnari" to "keqing": each attack that the damage panels, the damage
// card or the panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"
#include "engine/damage/attacks/attacks_common.h"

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

// Tri-Karma Purification: the Illusory Heart bonus with one or two Pyro allies, and Awakening
// Elucidated's bonus and CRIT Rate from the Elemental Mastery above 200.
namespace nahida {
using namespace declared_names;
inline constexpr AttackDef triKarma(std::string_view name, Number atkRatio, Number emRatio) {
  return attack(name, {atk(atkRatio), em(emRatio)}, dendro, skill)
      .withExtra({&buildcalc::nahidaIllusoryHeartBonus, &buildcalc::nahidaAwakeningBonus})
      .withCritRate(&buildcalc::nahidaAwakeningCritRate);
}
inline constexpr AttackDef kTriKarmaPurification =
    triKarma("Tri-Karma Purification DMG", &S::nahidaTriKarmaPurificationATKDMG,
             &S::nahidaTriKarmaPurificationEMDMG);
// The sixth constellation's Karmic Oblivion: 200 % of ATK and 400 % of Elemental Mastery.
inline constexpr AttackDef kKarmicOblivion =
    triKarma("Tri-Karma Purification: Karmic Oblivion DMG", 200, 400);
inline constexpr CommonHits kCommon{dendro};
inline constexpr AttackDef kAllSchemesPress = attack(
    "All Schemes to Know Press DMG", {atk(&S::nahidaAllSchemesToKnowPressDMG)}, dendro, skill);
inline constexpr AttackDef kAllSchemesHold =
    attack("All Schemes to Know Hold DMG", {atk(&S::nahidaAllSchemesToKnowHoldDMG)}, dendro, skill);
}  // namespace nahida

namespace keqing {
using namespace declared_names;
inline constexpr AttackDef kStellarRestoration =
    attack("Stellar Restoration Slashing DMG", {atk(&S::keqingStellarRestorationSlashingDMG)},
           electro, skill);
inline constexpr AttackDef kStarwardSwordFirst =
    attack("Starward Sword First Attack DMG", {atk(&S::keqingStarwardSwordFirstAttackDMG)}, electro,
           burst);
inline constexpr AttackDef kStarwardSwordSlash =
    attack("Starward Sword Consecutive Slash DMG",
           {atk(&S::keqingStarwardSwordConsecutiveSlashDMG)}, electro, burst);
inline constexpr AttackDef kStarwardSwordLast = attack(
    "Starward Sword Last Attack DMG", {atk(&S::keqingStarwardSwordLastAttackDMG)}, electro, burst);
// The first attack, eight consecutive slashes and the last attack; the flat reaction additions
// count on hits 1, 4, 7 and 10 only.
inline constexpr LoopHit kStarwardSwordHits[] = {strikeOf(kStarwardSwordFirst),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeOf(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeOf(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeWithoutReaction(kStarwardSwordSlash),
                                                 strikeOf(kStarwardSwordLast)};
inline constexpr LoopDef kStarwardSword{kStarwardSwordHits};
// The first constellation's blink: 50 % of ATK.
inline constexpr AttackDef kAoeElectro =
    attack("AoE Electro DMG", {atk(buildcalc::kKeqingC1BlinkShare)}, electro, skill);
inline constexpr CommonHits kCommon{ElementRule(&S::keqinginfusionOn, electro, physical)};
inline constexpr AttackDef kLightningStiletto =
    attack("Lightning Stiletto DMG", {atk(&S::keqingLightningStilettoDMG)}, electro, skill);
inline constexpr AttackDef kThunderclapSlash =
    attack("Thunderclap Slash DMG", {atk(&S::keqingThunderclapSlashDMG)}, electro, skill);
}  // namespace keqing

}  // namespace attacks
