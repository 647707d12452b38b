#pragma once
// The declared attacks of "tighnari" to "dehya": each attack that the damage panels, the damage
// card or the panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/attacks/attacks_ganyu_to_kokomi.h"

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
inline constexpr AttackDef kClusterbloomArrowC6 = chargedShot("Clusterbloom Arrow DMG", 150);
}  // namespace tighnari

// Nilou: the first constellation adds 65 % to Luminous Illusion, the fourth 50 % to her burst.
namespace nilou {
using namespace declared_names;
inline constexpr AttackDef kLuminousIllusion =
    attack("Luminous Illusion DMG", {hp(&S::nilouLuminousIllusionDMG)}, hydro, skill)
        .withExtra({[](const S& s) { return s.nilouc1On ? 65.0 : 0.0; }});
inline constexpr Number kC4Bonus = [](const S& s) { return s.nilouc4On ? 50.0 : 0.0; };
inline constexpr AttackDef kDanceOfAbzendegi =
    attack("Dance of Abzendegi DMG", {hp(&S::nilouDanceOfAbzendegiDMG)}, hydro, burst)
        .withExtra({kC4Bonus});
inline constexpr AttackDef kLingeringAeon =
    attack("Lingering Aeon DMG", {hp(&S::nilouLingeringAeonDMG)}, hydro, burst)
        .withExtra({kC4Bonus});
}  // namespace nilou

// In Pactsworn Pathclearer Cyno's normal attacks are electro and, with his passive, add 150 % of
// Elemental Mastery; outside it they are physical.
namespace cyno {
using namespace declared_names;
inline constexpr AttackDef normalHit(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), em(150).onlyIf([](const S& s) {
                         return s.cynowolfsswiftnessOn && s.cynoauthorityOn;
                       })},
                {&S::cynowolfsswiftnessOn, electro, physical}, normal);
}
inline constexpr AttackDef k1Hit = normalHit("1-Hit Damage", &S::hit1DMG);
inline constexpr AttackDef k2Hit = normalHit("2-Hit Damage", &S::hit2DMG);
inline constexpr AttackDef k3Hit = normalHit("3-Hit Damage", &S::hit3DMG);
inline constexpr AttackDef k4Hit = normalHit("4-Hit Damage", &S::hit4DMG);
inline constexpr AttackDef k5Hit = normalHit("5-Hit Damage", &S::hit5DMG);
// Mortuary Rite takes 35 % more with Featherfall; a Duststalker Bolt is 100 % of ATK and, with his
// passive, 250 % of Elemental Mastery.
inline constexpr AttackDef kMortuaryRite =
    attack("Mortuary Rite DMG", {atk(&S::cynoMortuaryRiteDMG)}, electro, skill)
        .withExtra({[](const S& s) { return s.cynofeatherfallOn ? 35.0 : 0.0; }});
inline constexpr AttackDef kDuststalkerBolt =
    attack("Duststalker Bolt DMG", {atk(100), em(250).onlyIf(&S::cynoauthorityOn)}, electro, skill);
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
// The first constellation's blink: 50 % of ATK.
inline constexpr AttackDef kAoeElectro = attack("AoE Electro DMG", {atk(50)}, electro, skill);
}  // namespace keqing

namespace fischl {
using namespace declared_names;
inline constexpr AttackDef kOzAttack =
    attack("Oz’s ATK DMG", {atk(&S::fischlOzsATKDMG)}, electro, skill);
// Oz's summoning deals 200 % of ATK more with the second constellation.
inline constexpr AttackDef kOzSummoning =
    attack("Oz’s Summoning DMG",
           {atk([](const S& s) { return s.fischlOzsSummoningDMG + (s.fischlc2On ? 200.0 : 0.0); })},
           electro, skill);
// Stellar Predator: 152.7 % of the charged aimed shot.
inline constexpr double kStellarPredatorShare = 152.7;
inline constexpr AttackDef kStellarPredator = attack(
    "Stellar Predator DMG",
    {atk([](const S& s) { return s.fischlChargedAimShootDMG * kStellarPredatorShare / 100; })},
    electro, skill);
inline constexpr AttackDef kSinfulHex =
    attack("Undone Be Thy Sinful Hex DMG", {atk(80)}, electro, skill);
// The sixth constellation's joint attack (30 %), the fourth's additional hit (222 %) and the
// first's Raven joint attack (22 %, physical).
inline constexpr AttackDef kOzJointAttack =
    attack("Oz’s Joint attack DMG", {atk(30)}, electro, skill);
inline constexpr AttackDef kAdditionalBurstHit =
    attack("Additional DMG", {atk(222)}, electro, burst);
inline constexpr AttackDef kRavenJointAttack =
    attack("Raven eyes Joint attack DMG", {atk(22)}, physical, normal);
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
inline constexpr Number kWindArrowRatio = [](const S& s) { return s.wandererc1On ? 60.0 : 35.0; };
inline constexpr AttackDef kWindArrow =
    attack("Wind arrow DMG", {atk(kWindArrowRatio)}, anemo, other);
inline constexpr AttackDef kFiveCeremonialPlays =
    attack("Kyougen: Five Ceremonial Plays DMG", {atk(&S::wandererFiveCeremonialPlaysDMG)}, anemo,
           burst)
        .withExtra({&buildcalc::wandererC2BurstBonus});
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
}  // namespace alhaitham

// Molten Inferno's hits add 3.6 % of max HP with the first constellation, the Lioness' Bite 6 %;
// the sixth adds CRIT Rate and CRIT DMG to the Bite per stack.
namespace dehya {
using namespace declared_names;
inline constexpr Term kMoltenInfernoC1 = hp(3.6).orZeroUnless(&S::dehyac1On);
inline constexpr Term kLionessBiteC1 = hp(6).orZeroUnless(&S::dehyac1On);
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
}  // namespace dehya

}  // namespace attacks
