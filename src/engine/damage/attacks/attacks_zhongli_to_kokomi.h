#pragma once
// The declared attacks of "zhongli" to "kokomi": each attack that the damage panels, the damage
// card or the panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"
#include "engine/damage/attacks/attacks_common.h"

namespace attacks {

// Zhongli's common attacks add his attack share of max HP, Stone Stele and its resonance his skill
// share, Planet Befall his burst share.
namespace zhongli {
using namespace declared_names;
inline constexpr CommonHits kCommon{physical, {hp(&S::zhongliAttackHPratio)}};
// One string: 1-Hit to 4-Hit, the 5-Hit's four strikes, 6-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4, 5, 5, 5, 5, 6});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef stoneStele(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), hp(&S::zhongliSkillHPratio)}, geo, skill);
}
inline constexpr AttackDef kPlanetBefall =
    attack("Planet Befall DMG", {atk(&S::zhongliPlanetBefallDMG), hp(&S::zhongliBurstHPratio)}, geo,
           burst);
inline constexpr AttackDef kStoneStelePress =
    stoneStele("Stone Stele Press DMG", &S::zhongliStoneStelePressDMG);
inline constexpr AttackDef kStoneSteleHold =
    stoneStele("Stone Stele Hold DMG", &S::zhongliStoneSteleHoldDMG);
inline constexpr AttackDef kResonance = stoneStele("Resonance DMG", &S::zhongliResonanceDMG);
}  // namespace zhongli

namespace yae {
using namespace declared_names;
inline constexpr AttackDef kSesshouSakura =
    attack("Yakan Evocation: Sesshou Sakura DMG", {atk(&S::yaeSesshouSakuraDMG)}, electro, skill)
        .ignoringDef(&buildcalc::yaeC6IgnoredDef);
inline constexpr AttackDef kTenkoThunderbolt =
    attack("Tenko Thunderbolt DMG", {atk(&S::yaeTenkoThunderboltDMG)}, electro, burst);
inline constexpr CommonHits kCommon{electro};
inline constexpr AttackDef kTenkoKenshin =
    attack("Great Secret Art:Tenko Kenshin DMG", {atk(&S::yaeTenkoKenshinDMG)}, electro, burst);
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
    attack("Shunsuiken Extra Damage", {atk(buildcalc::kAyatoC6SlashShare)}, hydro, normal)
        .withExtra({&buildcalc::ayatoC1Bonus});
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, 3-Hit, the 4-Hit's two strikes, 5-Hit; none takes the flat reaction
// additions.
inline constexpr auto kNormalAttackStringHits =
    normalStrikes<kCommon>({1, 2, 3, 4, 4, 5}, strikeWithoutReaction);
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kWaterIllusion =
    attack("WaterIllusion Damage", {atk(&S::ayatoWaterIllusionDMG)}, hydro, skill);
inline constexpr AttackDef kBloomwaterBlade =
    attack("Bloomwater Blade DMG", {atk(&S::ayatoBloomwaterBladeDMG)}, hydro, burst);
}  // namespace ayato

namespace xingqiu {
using namespace declared_names;
inline constexpr AttackDef kRaincutter = attack("Guhua Sword:Raincutter rain sword Damage",
                                                {atk(&S::xingqiuRaincutterDMG)}, hydro, burst);
// Fatal Rainscreen deals half again with the fourth constellation.
template <auto kRatio>
inline constexpr Number kRainscreenRatio = [](const S& s) {
  return s.*kRatio * (s.xingqiuc4On ? 1 + buildcalc::kXingqiuC4RainscreenBonus / 100.0 : 1.0);
};
inline constexpr AttackDef kFatalRainscreen1Hit =
    attack("Guhua Sword:Fatal Rainscreen 1hit Damage",
           {atk(kRainscreenRatio<&S::xingqiuFatalRainscreen1hitDMG>)}, hydro, skill);
inline constexpr AttackDef kFatalRainscreen2Hit =
    attack("Guhua Sword:Fatal Rainscreen 2hit Damage",
           {atk(kRainscreenRatio<&S::xingqiuFatalRainscreen2hitDMG>)}, hydro, skill);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, the 3-Hit's two strikes, 4-Hit, the 5-Hit's two strikes.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 3, 4, 5, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
}  // namespace xingqiu

namespace xiangling {
using namespace declared_names;
inline constexpr AttackDef kPyronado =
    attack("Pyronado Damage", {atk(&S::xianglingPyronadoDMG)}, pyro, burst);
// The second constellation's explosion: 75 % of ATK.
inline constexpr AttackDef kOilMeetsFire =
    attack("Oil Meets Fire Damage", {atk(buildcalc::kXianglingC2ExplosionShare)}, pyro, other);
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, the 3-Hit's two strikes, the 4-Hit's four strikes, 5-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 3, 4, 4, 4, 4, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kGuobaAttack =
    attack("Guoba Attack Damage", {atk(&S::xianglingGuobaAttackDMG)}, pyro, skill);
inline constexpr AttackDef kPyronado1HitSwing =
    attack("Pyronado 1hit Swing Damage", {atk(&S::xianglingPyronado1hitSwingDMG)}, pyro, burst);
inline constexpr AttackDef kPyronado2HitSwing =
    attack("Pyronado 2hit Swing Damage", {atk(&S::xianglingPyronado2hitSwingDMG)}, pyro, burst);
inline constexpr AttackDef kPyronado3HitSwing =
    attack("Pyronado 3hit Swing Damage", {atk(&S::xianglingPyronado3hitSwingDMG)}, pyro, burst);
}  // namespace xiangling

namespace yelan {
using namespace declared_names;
inline constexpr AttackDef kLingeringLifeline =
    attack("Lingering Lifeline Damage", {hp(&S::yelanLingeringLifelineDMG)}, hydro, skill);
inline constexpr AttackDef kExquisiteThrow =
    attack("Exquisite Throw Damage", {hp(&S::yelanExquisiteThrowDMG)}, hydro, burst);
// The second constellation's additional arrow: 14 % of max HP.
inline constexpr AttackDef kAdditionalExquisiteThrow =
    attack("Addtional Exquisite Throw Damage", {hp(buildcalc::kYelanC2ArrowHpShare)}, hydro, burst);
// The sixth constellation's Breakthrough Barb: 156 % of the barb's ratio.
inline constexpr int kSpecialBreakthroughBarbShare = 156;
inline constexpr AttackDef kSpecialBreakthroughBarb =
    attack("Special Breakthrough Barb Damage", {hp([](const S& s) {
             return kSpecialBreakthroughBarbShare / 100.0 * s.yelanBreakthroughBarbDMG;
           })},
           hydro, charged);
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kBreakthroughBarb =
    attack("Breakthrough Barb Damage", {hp(&S::yelanBreakthroughBarbDMG)}, hydro, charged);
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::yelanChargedAimShootDMG)}, hydro, charged);
inline constexpr AttackDef kDepthClarionDice =
    attack("Depth-Clarion Dice Damage", {hp(&S::yelanDepthClarionDiceDMG)}, hydro, burst);
}  // namespace yelan

namespace tartaglia {
using namespace declared_names;
inline constexpr AttackDef kObliterationMelee = attack(
    "Havoc:Obliteration Melee Damage", {atk(&S::tartagliaObliterationMeleeDMG)}, hydro, burst);
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::tartagliaChargedAimShootDMG)}, hydro, charged);
inline constexpr AttackDef kRiptideFlash =
    attack("Riptide Flash Damage", {atk(&S::tartagliaRiptideFlashDMG)}, hydro, normal);
inline constexpr AttackDef kRiptideBurst =
    attack("Riptide Burst Damage", {atk(&S::tartagliaRiptideBurstDMG)}, hydro, normal);
// Foul Legacy: Raging Tide's melee stance, its hits hydro.
inline constexpr AttackDef kRagingTideStanceChange =
    attack("Raging Tide Stance Change Damage", {atk(&S::tartagliaRagingTideStanceChangeDMG)}, hydro,
           skill);
inline constexpr AttackDef kRagingTide1Hit =
    attack("1-Hit Damage", {atk(&S::tartagliaRagingTide1hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide2Hit =
    attack("2-Hit Damage", {atk(&S::tartagliaRagingTide2hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide3Hit =
    attack("3-Hit Damage", {atk(&S::tartagliaRagingTide3hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide4Hit =
    attack("4-Hit Damage", {atk(&S::tartagliaRagingTide4hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide5Hit =
    attack("5-Hit Damage", {atk(&S::tartagliaRagingTide5hitDMG)}, hydro, normal);
inline constexpr AttackDef kRagingTide6Hit =
    attack("6-Hit Damage", {atk(&S::tartagliaRagingTide6hitDMG)}, hydro, normal);
// One string in Raging Tide: 1-Hit to 6-Hit.
inline constexpr LoopHit kRagingTideStringHits[] = {
    strikeOf(kRagingTide1Hit), strikeOf(kRagingTide2Hit), strikeOf(kRagingTide3Hit),
    strikeOf(kRagingTide4Hit), strikeOf(kRagingTide5Hit), strikeOf(kRagingTide6Hit)};
inline constexpr LoopDef kRagingTideString{kRagingTideStringHits};
inline constexpr AttackDef kRagingTideCharged =
    attack("Charged Attack Damage", {atk(&S::tartagliaRagingTideChargedAttackDMG)}, hydro, charged);
inline constexpr AttackDef kRiptideSlash =
    attack("Riptide Slash Damage", {atk(&S::tartagliaRiptideSlashDMG)}, hydro, skill);
inline constexpr AttackDef kObliterationRanged = attack(
    "Havoc:Obliteration Ranged Damage", {atk(&S::tartagliaObliterationRangedDMG)}, hydro, burst);
inline constexpr AttackDef kRiptideBlast =
    attack("Riptide Blast Damage", {atk(&S::tartagliaRiptideBlastDMG)}, hydro, burst);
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
inline constexpr AttackDef kSwimmingFish =
    attack("Swimming Fish Damage", {hp(buildcalc::kKokomiC1FishHpShare)}, hydro, other);
inline constexpr CommonHits kCommon{hydro};
inline constexpr AttackDef k1Hit = normalHit(kNormalHits[0].name, &S::hit1DMG);
inline constexpr AttackDef k2Hit = normalHit(kNormalHits[1].name, &S::hit2DMG);
inline constexpr AttackDef k3Hit = normalHit(kNormalHits[2].name, &S::hit3DMG);
// Bake-Kurage adds a share of her max HP in Nereid's Ascension.
inline constexpr AttackDef kBakeKurage = attack(
    "Bake Kurage Damage",
    {atk(&S::kokomiKurageDMG),
     hp(&S::kokomiNereidsAscensionKurageDMGBonus).orZeroUnless(&S::kokominereidsascensionOn)},
    hydro, skill);
inline constexpr AttackDef kNereidsAscension =
    attack("Nereid's Ascension", {hp(&S::kokomiNereidsAscensionDMG)}, hydro, burst);
}  // namespace kokomi

}  // namespace attacks
