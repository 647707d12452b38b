#pragma once
// The declared attacks of "ganyu" to "kokomi": each attack that the damage panels, the damage card
// or the panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"

namespace attacks {

// The names the declarations write without qualification.
namespace declared_names {
using enum AttackKind;
using enum Element;
using S = BuildState;
}  // namespace declared_names

namespace ganyu {
using namespace declared_names;
inline constexpr AttackDef kFrostflakeArrow =
    attack("Frostflake Arrow", {atk(&S::ganyuFrostflakeArrowDMG)}, cryo, charged);
inline constexpr AttackDef kFrostflakeBloom =
    attack("Frostflake Bloom", {atk(&S::ganyuFrostflakeArrowBloomDMG)}, cryo, charged)
        .withExtra({&S::amosDMGbonus});
}  // namespace ganyu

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
}  // namespace yoimiya

namespace ayaka {
using namespace declared_names;
inline constexpr AttackDef kChargedAttack =
    attack("Charged Attack Damage", {atk(&S::chargedAttackDMG)},
           {&S::ayakainfusionOn, cryo, physical}, charged);
inline constexpr AttackDef kSoumetsuCutting =
    attack("Soumetsu(Cutting)", {atk(&S::ayakaSoumetsuCuttingDMG)}, cryo, burst);
}  // namespace ayaka

// Musou Isshin: each hit adds the Resolve bonus (twice for the charged attack) and ignores DEF
// with the second constellation.
namespace raiden {
using namespace declared_names;
template <auto kRatio, int kResolves>
inline constexpr Number kMusouRatio =
    [](const S& s) { return s.*kRatio + kResolves * buildcalc::raidenResolveBonus(s); };
template <auto kRatio, int kResolves = 1>
inline constexpr AttackDef musouIsshinHit(std::string_view name) {
  return attack(name, {atk(kMusouRatio<kRatio, kResolves>)}, electro, burst)
      .ignoringDef(&buildcalc::raidenC2IgnoredDef);
}
inline constexpr AttackDef kMusounohitotachi =
    musouIsshinHit<&S::raidenMusoushinsetsuMusounohitotachiDMG>("Musounohitotachi");
}  // namespace raiden

namespace eula {
using namespace declared_names;
inline constexpr AttackDef kLightfallSword =
    attack("Lightfall Sword", {atk(&buildcalc::eulaLightfallSwordDMG)}, physical, burst)
        .withExtra({&buildcalc::eulaC4Bonus});
// Roiling Rime is a Lightfall Sword of half the base: a physical burst hit.
inline constexpr AttackDef kRoilingRime =
    attack("Roiling Rime", {atk([](const S& s) { return s.eulaLightfallSwordBaseDMG / 2; })},
           physical, burst)
        .withExtra({&buildcalc::eulaC4Bonus});
// One of Glacial Illumination's two halves.
inline constexpr AttackDef kGlacialIllumination =
    attack("Glacial Illumination",
           {atk([](const S& s) { return s.eulaGlacialIlluminationDMG / 2; })}, cryo, burst);
}  // namespace eula

namespace hutao {
using namespace declared_names;
inline constexpr AttackDef kChargedAttack =
    attack("Charged Attack Damage", {atk(&S::chargedAttackDMG)},
           {&S::hutaoparamitaOn, pyro, physical}, charged);
inline constexpr AttackDef kSpiritSoother =
    attack("Spirit Soother DMG", {atk(&buildcalc::hutaoSpiritSootherRatio)}, pyro, burst);
// Blood Blossom adds 10 % of max HP with the second constellation.
inline constexpr AttackDef kBloodBlossom =
    attack("Blood Blossom DMG", {atk(&S::hutaoBloodBlossomDMG), hp(10).orZeroUnless(&S::hutaoc2On)},
           pyro, skill);
}  // namespace hutao

// The Arataki Kesagiri slashes: 35 % of DEF more with Bloodline, CRIT DMG more with the sixth
// constellation.
namespace itto {
using namespace declared_names;
inline constexpr AttackDef kesagiriSlash(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), def(35).orZeroUnless(&S::ittobloodlineOn)},
                {&S::ittoroyaldescentOn, geo, physical}, charged)
      .withCritDamage(&buildcalc::ittoC6CritDamage);
}
inline constexpr AttackDef kComboSlash =
    kesagiriSlash("Arataki Kesagiri Combo Slash", &S::ittoAratakiKesagiriComboSlashDMG);
inline constexpr AttackDef kFinalSlash =
    kesagiriSlash("Arataki Kesagiri Final Slash", &S::ittoAratakiKesagiriFinalSlashDMG);
inline constexpr AttackDef kSaichimonjiSlash =
    kesagiriSlash("Saichimonji Slash", &S::ittoSaichimonjiSlashDMG);
}  // namespace itto

namespace xiao {
using namespace declared_names;
inline constexpr AttackDef kHighPlunge = attack("High Plunge Damage", {atk(&S::highPlungeDMG)},
                                                {&S::xiaobaneOn, anemo, physical}, plunge);
inline constexpr AttackDef kLemniscaticWindCycling =
    attack("Lemniscatic Wind Cycling DMG", {atk(&S::xiaoLemniscaticWindCyclingDMG)}, anemo, skill);
}  // namespace xiao

// Planet Befall adds Zhongli's burst share of max HP.
namespace zhongli {
using namespace declared_names;
inline constexpr AttackDef kPlanetBefall =
    attack("Planet Befall DMG", {atk(&S::zhongliPlanetBefallDMG), hp(&S::zhongliBurstHPratio)}, geo,
           burst);
}  // namespace zhongli

namespace yae {
using namespace declared_names;
inline constexpr AttackDef kSesshouSakura =
    attack("Yakan Evocation: Sesshou Sakura DMG", {atk(&S::yaeSesshouSakuraDMG)}, electro, skill)
        .ignoringDef(&buildcalc::yaeC6IgnoredDef);
inline constexpr AttackDef kTenkoThunderbolt =
    attack("Tenko Thunderbolt DMG", {atk(&S::yaeTenkoThunderboltDMG)}, electro, burst);
}  // namespace yae

// Shunsuiken slashes add the Namisen stacks' share of max HP and the first constellation's bonus;
// they are normal attacks.
namespace ayato {
using namespace declared_names;
inline constexpr AttackDef shunsuiken(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), hp(&buildcalc::ayatoNamisenHPBonus)}, hydro, normal)
      .withExtra({&buildcalc::ayatoC1Bonus});
}
inline constexpr AttackDef kShunsuiken1Hit =
    shunsuiken("Shunsuiken 1-Hit Damage", &S::ayatoShunsuiken1hitDMG);
inline constexpr AttackDef kShunsuiken2Hit =
    shunsuiken("Shunsuiken 2-Hit Damage", &S::ayatoShunsuiken2hitDMG);
inline constexpr AttackDef kShunsuiken3Hit =
    shunsuiken("Shunsuiken 3-Hit Damage", &S::ayatoShunsuiken3hitDMG);
// The sixth constellation's extra slash: 450 % of ATK, twice.
inline constexpr AttackDef kShunsuikenExtra =
    attack("Shunsuiken Extra Damage", {atk(450)}, hydro, normal)
        .withExtra({&buildcalc::ayatoC1Bonus});
}  // namespace ayato

namespace xingqiu {
using namespace declared_names;
inline constexpr AttackDef kRaincutter = attack("Guhua Sword:Raincutter rain sword Damage",
                                                {atk(&S::xingqiuRaincutterDMG)}, hydro, burst);
// Fatal Rainscreen deals half again with the fourth constellation.
template <auto kRatio>
inline constexpr Number kRainscreenRatio =
    [](const S& s) { return s.*kRatio * (s.xingqiuc4On ? 1.5 : 1.0); };
inline constexpr AttackDef kFatalRainscreen1Hit =
    attack("Guhua Sword:Fatal Rainscreen 1hit Damage",
           {atk(kRainscreenRatio<&S::xingqiuFatalRainscreen1hitDMG>)}, hydro, skill);
inline constexpr AttackDef kFatalRainscreen2Hit =
    attack("Guhua Sword:Fatal Rainscreen 2hit Damage",
           {atk(kRainscreenRatio<&S::xingqiuFatalRainscreen2hitDMG>)}, hydro, skill);
}  // namespace xingqiu

namespace xiangling {
using namespace declared_names;
inline constexpr AttackDef kPyronado =
    attack("Pyronado Damage", {atk(&S::xianglingPyronadoDMG)}, pyro, burst);
// The second constellation's explosion: 75 % of ATK.
inline constexpr AttackDef kOilMeetsFire = attack("Oil Meets Fire Damage", {atk(75)}, pyro, other);
}  // namespace xiangling

namespace yelan {
using namespace declared_names;
inline constexpr AttackDef kLingeringLifeline =
    attack("Lingering Lifeline Damage", {hp(&S::yelanLingeringLifelineDMG)}, hydro, skill);
inline constexpr AttackDef kExquisiteThrow =
    attack("Exquisite Throw Damage", {hp(&S::yelanExquisiteThrowDMG)}, hydro, burst);
// The second constellation's additional arrow: 14 % of max HP.
inline constexpr AttackDef kAdditionalExquisiteThrow =
    attack("Addtional Exquisite Throw Damage", {hp(14)}, hydro, burst);
// The sixth constellation's Breakthrough Barb: 156 % of the barb's ratio.
inline constexpr int kSpecialBreakthroughBarbShare = 156;
inline constexpr AttackDef kSpecialBreakthroughBarb =
    attack("Special Breakthrough Barb Damage", {hp([](const S& s) {
             return kSpecialBreakthroughBarbShare / 100.0 * s.yelanBreakthroughBarbDMG;
           })},
           hydro, charged);
}  // namespace yelan

namespace tartaglia {
using namespace declared_names;
inline constexpr AttackDef kObliterationMelee = attack(
    "Havoc:Obliteration Melee Damage", {atk(&S::tartagliaObliterationMeleeDMG)}, hydro, burst);
}  // namespace tartaglia

// In Nereid's Ascension Kokomi's normal and charged attacks add a share of her total HP.
namespace kokomi {
using namespace declared_names;
inline constexpr AttackDef nereidsHit(std::string_view name, double S::*ratio, AttackKind kind,
                                      StateNumber hpRatio) {
  return attack(name, {atk(ratio), hp(hpRatio).orZeroUnless(&S::kokominereidsascensionOn)}, hydro,
                kind);
}
inline constexpr AttackDef normalHit(std::string_view name, double S::*ratio) {
  return nereidsHit(name, ratio, normal, &buildcalc::kokomiNormalAttackHPBonus);
}
inline constexpr AttackDef kChargedAttack = nereidsHit(
    "Charged Attack Damage", &S::chargedAttackDMG, charged, &buildcalc::kokomiChargedAttackHPBonus);
// The first constellation's fish: 30 % of max HP.
inline constexpr AttackDef kSwimmingFish = attack("Swimming Fish Damage", {hp(30)}, hydro, other);
}  // namespace kokomi

}  // namespace attacks
