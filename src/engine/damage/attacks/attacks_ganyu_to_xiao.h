#pragma once
// The declared attacks of "ganyu" to "xiao": each attack that the damage panels, the damage card or
// the panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"
#include "engine/damage/attacks/attacks_common.h"

namespace attacks {

namespace ganyu {
using namespace declared_names;
inline constexpr AttackDef kFrostflakeArrow =
    attack("Frostflake Arrow", {atk(&S::ganyuFrostflakeArrowDMG)}, cryo, charged);
inline constexpr AttackDef kFrostflakeBloom =
    attack("Frostflake Bloom", {atk(&S::ganyuFrostflakeArrowBloomDMG)}, cryo, charged)
        .withExtra({&S::amosDMGbonus});
// The arrow and its bloom; shown melting, both melt.
inline constexpr LoopHit kFrostflakeAllHits[] = {amplifiedStrikeOf(kFrostflakeArrow),
                                                 amplifiedStrikeOf(kFrostflakeBloom)};
inline constexpr LoopDef kFrostflakeAll{kFrostflakeAllHits, kMelting<kCryoMelt>};
inline constexpr CommonHits kCommon{physical};
inline constexpr AttackDef kChargedAimShot =
    attack("Charged Aim Shoot Damage", {atk(&S::ganyuChargedAimShootDMG)}, cryo, charged);
inline constexpr AttackDef kTrailOfTheQilin =
    attack("Trail of the Qilin DMG", {atk(&S::ganyuTrailOfTheQilinDMG)}, cryo, skill);
inline constexpr AttackDef kCelestialShower =
    attack("Celestial Shower/per Ice Shard", {atk(&S::ganyuCelestialShowerDMG)}, cryo, burst);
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

namespace ayaka {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::ayakainfusionOn, cryo, physical)};
inline constexpr AttackDef kChargedAttack = kCommon(kChargedHit);
inline constexpr AttackDef kSoumetsuCutting =
    attack("Soumetsu(Cutting)", {atk(&S::ayakaSoumetsuCuttingDMG)}, cryo, burst);
inline constexpr AttackDef kHyouka = attack("Hyouka", {atk(&S::ayakaHyoukaDMG)}, cryo, skill);
inline constexpr AttackDef kSoumetsuBloom =
    attack("Soumetsu(Bloom)", {atk(&S::ayakaSoumetsuBloomDMG)}, cryo, burst);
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
inline constexpr AttackDef kMusou1Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu1hitDMG>("1-Hit Damage");
inline constexpr AttackDef kMusou2Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu2hitDMG>("2-Hit Damage");
inline constexpr AttackDef kMusou3Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu3hitDMG>("3-Hit Damage");
inline constexpr AttackDef kMusou4Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu4hitDMG>("4-Hit Damage");
inline constexpr AttackDef kMusou5Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu5hitDMG>("5-Hit Damage");
inline constexpr AttackDef kMusouChargedAttack =
    musouIsshinHit<&S::raidenMusoushinsetsuChargedAttackDMG, 2>("Charged Attack Damage");
inline constexpr AttackDef kMusouPlunge =
    musouIsshinHit<&S::raidenMusoushinsetsuPlungeDMG>("Plunge Damage");
inline constexpr AttackDef kMusouLowPlunge =
    musouIsshinHit<&S::raidenMusoushinsetsuLPlungeDMG>("Low Plunge Damage");
inline constexpr AttackDef kMusouHighPlunge =
    musouIsshinHit<&S::raidenMusoushinsetsuHPlungeDMG>("High Plunge Damage");
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, 3-Hit, the 4-Hit's two strikes, 5-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4, 4, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kBalefulOmen =
    attack("Transcendence: Baleful Omen", {atk(&S::raidentranscendence)}, electro, skill);
inline constexpr AttackDef kBalefulOmenCoordinated =
    attack("Transcendence: Baleful Omen Coordinated Atk", {atk(&S::raidentranscendenceco)}, electro,
           skill);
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
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, the 3-Hit's two strikes, 4-Hit, the 5-Hit's two strikes.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 3, 4, 5, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kIcetideVortexPress =
    attack("IceTide Vortex(press)", {atk(&S::eulaIcetideVortexPressDMG)}, cryo, skill);
inline constexpr AttackDef kIcetideVortexHold =
    attack("IceTide Vortex(hold)", {atk(&S::eulaIcetideVortexHoldDMG)}, cryo, skill);
inline constexpr AttackDef kIcewhirlBrand =
    attack("Icewhirl Brand", {atk(&S::eulaIcewhirlBrandDMG)}, cryo, skill);
}  // namespace eula

namespace hutao {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::hutaoparamitaOn, pyro, physical)};
inline constexpr AttackDef kChargedAttack = kCommon(kChargedHit);
inline constexpr AttackDef kSpiritSoother =
    attack("Spirit Soother DMG", {atk(&buildcalc::hutaoSpiritSootherRatio)}, pyro, burst);
// Blood Blossom adds 10 % of max HP with the second constellation.
inline constexpr AttackDef kBloodBlossom =
    attack("Blood Blossom DMG",
           {atk(&S::hutaoBloodBlossomDMG),
            hp(buildcalc::kHutaoC2BloodBlossomHpShare).orZeroUnless(&S::hutaoc2On)},
           pyro, skill);
}  // namespace hutao

// The Arataki Kesagiri slashes: 35 % of DEF more with Bloodline, CRIT DMG more with the sixth
// constellation.
namespace itto {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::ittoroyaldescentOn, geo, physical)};
inline constexpr AttackDef kesagiriSlash(std::string_view name, double S::*ratio) {
  return attack(
             name,
             {atk(ratio), def(buildcalc::kIttoBloodlineDefShare).orZeroUnless(&S::ittobloodlineOn)},
             kCommon.element, charged)
      .withCritDamage(&buildcalc::ittoC6CritDamage);
}
inline constexpr AttackDef kComboSlash =
    kesagiriSlash("Arataki Kesagiri Combo Slash", &S::ittoAratakiKesagiriComboSlashDMG);
inline constexpr AttackDef kFinalSlash =
    kesagiriSlash("Arataki Kesagiri Final Slash", &S::ittoAratakiKesagiriFinalSlashDMG);
inline constexpr AttackDef kSaichimonjiSlash =
    kesagiriSlash("Saichimonji Slash", &S::ittoSaichimonjiSlashDMG);
inline constexpr AttackDef kAkaushiBurst =
    attack("Masatsu Zetsugi: Akaushi Burst DMG", {atk(&S::ittoAkaushiBurstDMG)}, geo, skill);
}  // namespace itto

namespace xiao {
using namespace declared_names;
// In Bane of All Evil his attacks are anemo.
inline constexpr CommonHits kCommon{ElementRule(&S::xiaobaneOn, anemo, physical)};
inline constexpr AttackDef kHighPlunge = kCommon(kPlungeHits[2]);
inline constexpr AttackDef kLemniscaticWindCycling =
    attack("Lemniscatic Wind Cycling DMG", {atk(&S::xiaoLemniscaticWindCyclingDMG)}, anemo, skill);
}  // namespace xiao

}  // namespace attacks
