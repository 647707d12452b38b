// The "Normal ATK DMG Panel" blocks of "ganyu" to "xingqiu", in panel order.

#include "engine/damage/attacks/attacks_ganyu_to_kokomi.h"
#include "screen/layout/damage/normal_atk_rows.h"
#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro::layout::normal_atk {
namespace normal_atk_rows_ganyu_to_xingqiu {

using namespace table_names;

constexpr HitRef kGanyuFrostflakeAll[] = {{.row = "Frostflake Arrow", .withExtra = true},
                                          {.row = "Frostflake Bloom", .withExtra = true}};

constexpr auto kGanyu = rowsOf(
    atkRow(header, titled("Charged Aim Shoot Damage"), &S::ganyuChargedAimShootDMG, cryo, charged),
    melt(kCryoMelt), normalHits(physical, {kOnce, kOnce, kOnce, kOnce, kOnce, kOnce}), aimShot(),
    plunges(physical), attackRow(header, attacks::ganyu::kFrostflakeArrow), melt(kCryoMelt),
    attackRow(header, attacks::ganyu::kFrostflakeBloom), melt(kCryoMelt),
    summed(header, colonTitle("Frostflake Arrow All"), kGanyuFrostflakeAll, cryo, charged),
    melt(kCryoMelt));

constexpr auto kYoimiya = rowsOf(atkRow(header, titled("Charged Aim Shoot Damage"),
                                        &S::yoimiyaChargedAimShootDMG, pyro, charged),
                                 normalHits(physical, {kTwice, kOnce, kOnce, kTwice, kOnce}),
                                 aimShot(), plunges(physical),
                                 atkRow(row, titled("Kindling Arrow", {.ending = kThrice}),
                                        &S::yoimiyaKindlingArrowDMG, pyro, charged));

constexpr ElementRule kAyakaElement = attacks::ayaka::kChargedAttack.element;

constexpr auto kAyaka = rowsOf(
    attackRow(header, attacks::ayaka::kChargedAttack, {.ending = kThrice}),
    normalHits(kAyakaElement, {kOnce, kOnce, kThrice, kOnce, kOnce}), plunges(kAyakaElement));

constexpr HitRef kRaidenLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                  hit("4-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage")};

constexpr auto kRaiden = rowsOf(summed(header, perLoopTitle(), kRaidenLoop, physical, normal),
                                normalHits(physical, {kOnce, kOnce, kOnce, kTwice, kOnce}),
                                atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals),
                                       &S::chargedAttackDMG, physical, charged),
                                plunges(physical));

constexpr ElementRule kHutaoElement = attacks::hutao::kChargedAttack.element;

constexpr auto kHutao =
    rowsOf(attackRow(header, attacks::hutao::kChargedAttack),
           vaporize(kPyroVaporize, inGroup, &S::hutaoparamitaOn),
           melt(kPyroMelt, inGroup, &S::hutaoparamitaOn),
           normalHits(kHutaoElement, {kOnce, kOnce, kTwice, kTwice, kTwice, kTwice}),
           plunges(kHutaoElement));

constexpr ElementRule kIttoElement = attacks::itto::kComboSlash.element;

constexpr auto kItto = rowsOf(
    attackRow(header, attacks::itto::kComboSlash), attackRow(header, attacks::itto::kFinalSlash),
    attackRow(inGroup, attacks::itto::kSaichimonjiSlash),
    normalHits(kIttoElement, {kOnce, kOnce, kTwice, kTwice}), plunges(kIttoElement));

constexpr HitRef kEulaLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                hit("3-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage"),
                                hit("5-Hit Damage")};

constexpr auto kEula = rowsOf(summed(header, perLoopTitle(), kEulaLoop, physical, normal),
                              normalHits(physical, {kOnce, kOnce, kTwice, kOnce, kTwice}),
                              atkRow(inGroup, titled("Charged Attack Spinning Damage"),
                                     &S::chargedAttackSpinningDMG, physical, charged),
                              atkRow(inGroup, titled("Charged Attack Final Damage"),
                                     &S::chargedAttackFinalDMG, physical, charged),
                              plunges(physical));

constexpr ElementRule kXiaoElement = attacks::xiao::kHighPlunge.element;

constexpr auto kXiao =
    rowsOf(attackRow(header, attacks::xiao::kHighPlunge),
           normalHits(kXiaoElement, {kOnce, kOnce, kTwice, kTwice, kTwice, kTwice}),
           atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG,
                  kXiaoElement, charged),
           atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, kXiaoElement, plunge),
           atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, kXiaoElement, plunge));

// Zhongli's attacks add `zhongliAttackHPratio` percent of total HP.
constexpr DamageRowDef zhongliRow(std::string_view key, double S::*ratio, AttackKind kind,
                                  std::string_view ending = kOnce) {
  return damageRow(inGroup, titled(key, {.ending = ending}),
                   {atk(ratio), hp(&S::zhongliAttackHPratio)}, physical, kind);
}

constexpr HitRef kZhongliLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                   hit("4-Hit Damage"), hit("5-Hit Damage"), hit("5-Hit Damage"),
                                   hit("5-Hit Damage"), hit("5-Hit Damage"), hit("6-Hit Damage")};

constexpr DamageRowDef kZhongli[] = {
    summed(header, perLoopTitle(), kZhongliLoop, physical, normal),
    zhongliRow("1-Hit Damage", &S::hit1DMG, normal),
    zhongliRow("2-Hit Damage", &S::hit2DMG, normal),
    zhongliRow("3-Hit Damage", &S::hit3DMG, normal),
    zhongliRow("4-Hit Damage", &S::hit4DMG, normal),
    zhongliRow("5-Hit Damage", &S::hit5DMG, normal, kFourTimes),
    zhongliRow("6-Hit Damage", &S::hit6DMG, normal),
    zhongliRow("Charged Attack Damage", &S::chargedAttackDMG, charged),
    zhongliRow("Plunge Damage", &S::plungeDMG, plunge),
    zhongliRow("Low Plunge Damage", &S::lowPlungeDMG, plunge),
    zhongliRow("High Plunge Damage", &S::highPlungeDMG, plunge),
};

constexpr auto kYae =
    rowsOf(atkRow(header, titled("Charged Attack Damage"), &S::chargedAttackDMG, electro, charged),
           normalHits(electro, {kOnce, kOnce, kOnce}), plunges(electro));

constexpr HitRef kAyatoLoop[] = {
    hitIgnoringReaction("1-Hit Damage"), hitIgnoringReaction("2-Hit Damage"),
    hitIgnoringReaction("3-Hit Damage"), hitIgnoringReaction("4-Hit Damage"),
    hitIgnoringReaction("4-Hit Damage"), hitIgnoringReaction("5-Hit Damage")};

constexpr auto kAyato = rowsOf(summed(header, perLoopTitle(), kAyatoLoop, physical, normal),
                               normalHits(physical, {kOnce, kOnce, kOnce, kTwice, kOnce}),
                               atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals),
                                      &S::chargedAttackDMG, physical, charged),
                               plunges(physical, true));

constexpr HitRef kXianglingLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                     hit("3-Hit Damage"), hit("4-Hit Damage"), hit("4-Hit Damage"),
                                     hit("4-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage")};

constexpr auto kXiangling =
    rowsOf(summed(header, perLoopTitle(), kXianglingLoop, physical, normal),
           normalHits(physical, {kOnce, kOnce, kTwice, kFourTimes, kOnce}),
           atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG,
                  physical, charged),
           plunges(physical),
           attackRow(inGroup, attacks::xiangling::kOilMeetsFire).shownWhen(&S::xianglingc2On),
           vaporize(kPyroVaporize, inGroup, &S::xianglingc2On));

constexpr HitRef kXingqiuLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                   hit("3-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage"),
                                   hit("5-Hit Damage")};

constexpr auto kXingqiu = rowsOf(summed(header, perLoopTitle(), kXingqiuLoop, physical, normal),
                                 normalHits(physical, {kOnce, kOnce, kTwice, kOnce, kTwice}),
                                 atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals),
                                        &S::chargedAttackDMG, physical, charged),
                                 plunges(physical));

constexpr DamageBlock kBlocks[] = {
    {"ganyu", kGanyu},     {"yoimiya", kYoimiya}, {"ayaka", kAyaka}, {"raiden", kRaiden},
    {"hutao", kHutao},     {"itto", kItto},       {"eula", kEula},   {"xiao", kXiao},
    {"zhongli", kZhongli}, {"yae", kYae},         {"ayato", kAyato}, {"xiangling", kXiangling},
    {"xingqiu", kXingqiu},
};

}  // namespace normal_atk_rows_ganyu_to_xingqiu

std::span<const damage::DamageBlock> blocksGanyuToXingqiu() {
  return normal_atk_rows_ganyu_to_xingqiu::kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
