#pragma once
// The declared attacks of "fischl" to "dehya": each attack that the damage panels, the damage card
// or the panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"
#include "engine/damage/attacks/attacks_common.h"

namespace attacks {

namespace fischl {
using namespace declared_names;
inline constexpr AttackDef kOzAttack =
    attack("Oz’s ATK DMG", {atk(&S::fischlOzsATKDMG)}, electro, skill);
// Oz's summoning deals 200 % of ATK more with the second constellation.
inline constexpr AttackDef kOzSummoning = attack(
    "Oz’s Summoning DMG", {atk([](const S& s) {
      return s.fischlOzsSummoningDMG + (s.fischlc2On ? buildcalc::kFischlC2SummoningShare : 0.0);
    })},
    electro, skill);
// Stellar Predator: 152.7 % of the charged aimed shot.
inline constexpr double kStellarPredatorShare = 152.7;
inline constexpr AttackDef kStellarPredator = attack(
    "Stellar Predator DMG",
    {atk([](const S& s) { return s.fischlChargedAimShootDMG * kStellarPredatorShare / 100; })},
    electro, skill);
inline constexpr AttackDef kSinfulHex =
    attack("Undone Be Thy Sinful Hex DMG", {atk(buildcalc::kFischlSinfulHexShare)}, electro, skill);
// The sixth constellation's joint attack (30 %), the fourth's additional hit (222 %) and the
// first's Raven joint attack (22 %, physical).
inline constexpr AttackDef kOzJointAttack =
    attack("Oz’s Joint attack DMG", {atk(buildcalc::kFischlC6JointAttackShare)}, electro, skill);
inline constexpr AttackDef kAdditionalBurstHit =
    attack("Additional DMG", {atk(buildcalc::kFischlC4BurstHitShare)}, electro, burst);
inline constexpr AttackDef kRavenJointAttack =
    attack("Raven eyes Joint attack DMG", {atk(buildcalc::kFischlC1RavenShare)}, physical, normal);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit to 5-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::fischlChargedAimShootDMG)}, electro, charged);
inline constexpr AttackDef kFallingThunder =
    attack("Falling Thunder DMG", {atk(&S::fischlFallingThunderDMG)}, electro, burst);
}  // namespace fischl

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

namespace alhaitham {
using namespace declared_names;
inline constexpr AttackDef kFormRush = attack("Universality: An Elaboration on Form Rush DMG",
                                              {atk(&S::alhaithamAnElaborationOnFormRushATKDMG),
                                               em(&S::alhaithamAnElaborationOnFormRushEMDMG)},
                                              dendro, skill);
inline constexpr AttackDef kFettersInstance =
    attack("Particular Field: Fetters of Phenomena Single Instance DMG",
           {atk(&S::alhaithamFettersOfPhenomenaInstanceATKDMG),
            em(&S::alhaithamFettersOfPhenomenaInstanceEMDMG)},
           dendro, burst)
        .withExtra({&buildcalc::alhaithamMysteriesBonus});
// The field's instances: four, and two more for each Chisel-Light Mirror it consumes; the flat
// reaction additions count on instances 1, 4, 7 and 10 only.
template <int kMirrors>
inline constexpr Test kWithMirrors = [](const S& s) { return s.alhaithammirrorcount >= kMirrors; };
inline constexpr LoopHit kFettersOfPhenomenaHits[] = {
    strikeOf(kFettersInstance),
    strikeWithoutReaction(kFettersInstance),
    strikeWithoutReaction(kFettersInstance),
    strikeOf(kFettersInstance),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<1>),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<1>),
    strikeOf(kFettersInstance).onlyIf(kWithMirrors<2>),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<2>),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<3>),
    strikeOf(kFettersInstance).onlyIf(kWithMirrors<3>)};
inline constexpr LoopDef kFettersOfPhenomena{kFettersOfPhenomenaHits};
// His normal and charged attacks and plunges are dendro while he holds a Chisel-Light Mirror.
inline constexpr CommonHits kCommon{
    ElementRule([](const S& s) { return s.alhaithammirrorcount == 0 ? physical : dendro; })};
// One Mirror Projection.
inline constexpr AttackDef kMirrorProjection =
    attack("Mirror Projection DMG",
           {atk(&S::alhaithamMirrorProjectionATKDMG), em(&S::alhaithamMirrorProjectionEMDMG)},
           dendro, skill)
        .withExtra({&buildcalc::alhaithamMysteriesBonus});
}  // namespace alhaitham

// Molten Inferno's hits add 3.6 % of max HP with the first constellation, the Lioness' Bite 6 %;
// the sixth adds CRIT Rate and CRIT DMG to the Bite per stack.
namespace dehya {
using namespace declared_names;
inline constexpr Term kMoltenInfernoC1 =
    hp(buildcalc::kDehyaC1MoltenInfernoHpShare).orZeroUnless(&S::dehyac1On);
inline constexpr Term kLionessBiteC1 =
    hp(buildcalc::kDehyaC1LionessBiteHpShare).orZeroUnless(&S::dehyac1On);
inline constexpr AttackDef moltenInferno(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), kMoltenInfernoC1}, pyro, skill);
}
inline constexpr AttackDef kIndomitableFlame =
    moltenInferno("Molten Inferno:Indomitable Flame DMG", &S::dehyaIndomitableFlameDMG);
inline constexpr AttackDef kRangingFlame =
    moltenInferno("Molten Inferno:Ranging Flame DMG", &S::dehyaRangingFlameDMG);
inline constexpr AttackDef kField =
    attack("Molten Inferno:Field DMG",
           {atk(&S::dehyaFieldATKDMG), hp(&S::dehyaFieldHPBonus), kMoltenInfernoC1}, pyro, skill)
        .withExtra({&buildcalc::dehyaC2Bonus});
inline constexpr AttackDef lionessBite(std::string_view name, double S::*atkRatio,
                                       double S::*hpRatio) {
  return attack(name, {atk(atkRatio), hp(hpRatio), kLionessBiteC1}, pyro, burst)
      .withCritRate(&buildcalc::dehyaC6CritRate)
      .withCritDamage(&buildcalc::dehyaC6CritDamage);
}
inline constexpr AttackDef kFlameManesFist =
    lionessBite("The Lioness' Bite: Flame-Mane's Fist DMG", &S::dehyaFlameManesFistATKDMG,
                &S::dehyaFlameManesFistHPBonus);
inline constexpr AttackDef kIncinerationDrive =
    lionessBite("The Lioness' Bite: Incineration Drive DMG", &S::dehyaIncinerationDriveATKDMG,
                &S::dehyaIncinerationDriveHPBonus);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit to 4-Hit; the 3-Hit strikes twice, yet the string counts it once.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
}  // namespace dehya

}  // namespace attacks
