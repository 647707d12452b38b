// The "Normal ATK DMG Panel" blocks of "ganyu" to "xingqiu", in panel order.

#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro::layout::normal_atk {
namespace {

using namespace damage;
using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

constexpr TitleForm kTwice{.ending = "% ×2)"};
constexpr TitleForm kThrice{.ending = "% ×3)"};
constexpr TitleForm kFourTimes{.ending = "% ×4)"};
constexpr TitleForm kTwoDecimals{.format = NumberFormat::twoDecimalsPlain};

constexpr HitRef kGanyuFrostflakeAll[] = {{.row = "Frostflake Arrow", .withExtra = true},
                                          {.row = "Frostflake Bloom", .withExtra = true}};

constexpr DamageRowSpec kGanyu[] = {
    atkRow(header, titled("Charged Aim Shoot Damage"), &S::ganyuChargedAimShootDMG, cryo, charged),
    melt(1.5),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage"), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage"), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("6-Hit Damage"), &S::hit6DMG, physical, normal),
    atkRow(inGroup, titled("Aim Shoot Damage"), &S::aimShootDMG, physical, normal),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
    atkRow(header, titled("Frostflake Arrow"), &S::ganyuFrostflakeArrowDMG, cryo, charged),
    melt(1.5),
    atkRow(header, titled("Frostflake Bloom"), &S::ganyuFrostflakeArrowBloomDMG, cryo, charged)
        .withExtra({&S::amosDMGbonus}),
    melt(1.5),
    summed(header, colonTitle("Frostflake Arrow All"), kGanyuFrostflakeAll, cryo, charged),
    melt(1.5),
};

constexpr DamageRowSpec kYoimiya[] = {
    atkRow(header, titled("Charged Aim Shoot Damage"), &S::yoimiyaChargedAimShootDMG, pyro,
           charged),
    atkRow(inGroup, titled("1-Hit Damage", kTwice), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage"), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage", kTwice), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("Aim Shoot Damage"), &S::aimShootDMG, physical, normal),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
    atkRow(row, titled("Kindling Arrow", kThrice), &S::yoimiyaKindlingArrowDMG, pyro, charged),
};

constexpr ElementRule kAyakaElement{&S::ayakainfusionOn, cryo, physical};

constexpr DamageRowSpec kAyaka[] = {
    atkRow(header, titled("Charged Attack Damage", kThrice), &S::chargedAttackDMG, kAyakaElement,
           charged),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, kAyakaElement, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, kAyakaElement, normal),
    atkRow(inGroup, titled("3-Hit Damage", kThrice), &S::hit3DMG, kAyakaElement, normal),
    atkRow(inGroup, titled("4-Hit Damage"), &S::hit4DMG, kAyakaElement, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::hit5DMG, kAyakaElement, normal),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, kAyakaElement, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, kAyakaElement, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, kAyakaElement, plunge),
};

constexpr HitRef kRaidenLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                  hit("4-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage")};

constexpr DamageRowSpec kRaiden[] = {
    summed(header, perLoopTitle(), kRaidenLoop, physical, normal),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage"), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage", kTwice), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG, physical,
           charged),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
};

constexpr ElementRule kHutaoElement{&S::hutaoparamitaOn, pyro, physical};

constexpr DamageRowSpec kHutao[] = {
    atkRow(header, titled("Charged Attack Damage"), &S::chargedAttackDMG, kHutaoElement, charged),
    vaporize(1.5, inGroup, &S::hutaoparamitaOn),
    melt(2, inGroup, &S::hutaoparamitaOn),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, kHutaoElement, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, kHutaoElement, normal),
    atkRow(inGroup, titled("3-Hit Damage", kTwice), &S::hit3DMG, kHutaoElement, normal),
    atkRow(inGroup, titled("4-Hit Damage", kTwice), &S::hit4DMG, kHutaoElement, normal),
    atkRow(inGroup, titled("5-Hit Damage", kTwice), &S::hit5DMG, kHutaoElement, normal),
    atkRow(inGroup, titled("6-Hit Damage", kTwice), &S::hit6DMG, kHutaoElement, normal),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, kHutaoElement, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, kHutaoElement, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, kHutaoElement, plunge),
};

constexpr ElementRule kIttoElement{&S::ittoroyaldescentOn, geo, physical};

// The Arataki Kesagiri slashes: 35% of DEF more with Bloodline, CRIT DMG +70 with the sixth
// constellation.
constexpr DamageRowSpec ittoSlash(Place place, std::string_view key, double S::*ratio) {
  return damageRow(place, titled(key), {atk(ratio), def(35).orZeroUnless(&S::ittobloodlineOn)},
                   kIttoElement, charged)
      .withCritDamage([](const S& s) { return s.ittoc6On ? 70.0 : 0.0; });
}

constexpr DamageRowSpec kItto[] = {
    ittoSlash(header, "Arataki Kesagiri Combo Slash", &S::ittoAratakiKesagiriComboSlashDMG),
    ittoSlash(header, "Arataki Kesagiri Final Slash", &S::ittoAratakiKesagiriFinalSlashDMG),
    ittoSlash(inGroup, "Saichimonji Slash", &S::ittoSaichimonjiSlashDMG),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, kIttoElement, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, kIttoElement, normal),
    atkRow(inGroup, titled("3-Hit Damage", kTwice), &S::hit3DMG, kIttoElement, normal),
    atkRow(inGroup, titled("4-Hit Damage", kTwice), &S::hit4DMG, kIttoElement, normal),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, kIttoElement, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, kIttoElement, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, kIttoElement, plunge),
};

constexpr HitRef kEulaLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                hit("3-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage"),
                                hit("5-Hit Damage")};

constexpr DamageRowSpec kEula[] = {
    summed(header, perLoopTitle(), kEulaLoop, physical, normal),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage", kTwice), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage"), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage", kTwice), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("Charged Attack Spinning Damage"), &S::chargedAttackSpinningDMG,
           physical, charged),
    atkRow(inGroup, titled("Charged Attack Final Damage"), &S::chargedAttackFinalDMG, physical,
           charged),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
};

constexpr ElementRule kXiaoElement{&S::xiaobaneOn, anemo, physical};

constexpr DamageRowSpec kXiao[] = {
    atkRow(header, titled("High Plunge Damage"), &S::highPlungeDMG, kXiaoElement, plunge),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, kXiaoElement, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, kXiaoElement, normal),
    atkRow(inGroup, titled("3-Hit Damage", kTwice), &S::hit3DMG, kXiaoElement, normal),
    atkRow(inGroup, titled("4-Hit Damage", kTwice), &S::hit4DMG, kXiaoElement, normal),
    atkRow(inGroup, titled("5-Hit Damage", kTwice), &S::hit5DMG, kXiaoElement, normal),
    atkRow(inGroup, titled("6-Hit Damage", kTwice), &S::hit6DMG, kXiaoElement, normal),
    atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG,
           kXiaoElement, charged),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, kXiaoElement, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, kXiaoElement, plunge),
};

// Zhongli's attacks add `zhongliHPratio` percent of total HP.
constexpr DamageRowSpec zhongliRow(std::string_view key, double S::*ratio, AttackKind kind,
                                   TitleForm form = {}) {
  return damageRow(inGroup, titled(key, form), {atk(ratio), hp(&S::zhongliHPratio)}, physical,
                   kind);
}

constexpr HitRef kZhongliLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                   hit("4-Hit Damage"), hit("5-Hit Damage"), hit("5-Hit Damage"),
                                   hit("5-Hit Damage"), hit("5-Hit Damage"), hit("6-Hit Damage")};

constexpr DamageRowSpec kZhongli[] = {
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

constexpr DamageRowSpec kYae[] = {
    atkRow(header, titled("Charged Attack Damage"), &S::chargedAttackDMG, electro, charged),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, electro, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, electro, normal),
    atkRow(inGroup, titled("3-Hit Damage"), &S::hit3DMG, electro, normal),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, electro, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, electro, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, electro, plunge),
};

constexpr HitRef kAyatoLoop[] = {
    hitIgnoringReaction("1-Hit Damage"), hitIgnoringReaction("2-Hit Damage"),
    hitIgnoringReaction("3-Hit Damage"), hitIgnoringReaction("4-Hit Damage"),
    hitIgnoringReaction("4-Hit Damage"), hitIgnoringReaction("5-Hit Damage")};

constexpr DamageRowSpec kAyato[] = {
    summed(header, perLoopTitle(), kAyatoLoop, physical, normal),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage"), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage", kTwice), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG, physical,
           charged),
    atkRow(inGroup, titled("Physical", "Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
};

constexpr HitRef kXianglingLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                     hit("3-Hit Damage"), hit("4-Hit Damage"), hit("4-Hit Damage"),
                                     hit("4-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage")};

constexpr DamageRowSpec kXiangling[] = {
    summed(header, perLoopTitle(), kXianglingLoop, physical, normal),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage", kTwice), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage", kFourTimes), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG, physical,
           charged),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
    atkRow(inGroup, fixedTitle("Oil Meets Fire Damage", ":(75%)"), 75, pyro, other)
        .shownWhen(&S::xianglingc2On),
    vaporize(1.5, inGroup, &S::xianglingc2On),
};

constexpr HitRef kXingqiuLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                   hit("3-Hit Damage"), hit("4-Hit Damage"), hit("5-Hit Damage"),
                                   hit("5-Hit Damage")};

constexpr DamageRowSpec kXingqiu[] = {
    summed(header, perLoopTitle(), kXingqiuLoop, physical, normal),
    atkRow(inGroup, titled("1-Hit Damage"), &S::hit1DMG, physical, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::hit2DMG, physical, normal),
    atkRow(inGroup, titled("3-Hit Damage", kTwice), &S::hit3DMG, physical, normal),
    atkRow(inGroup, titled("4-Hit Damage"), &S::hit4DMG, physical, normal),
    atkRow(inGroup, titled("5-Hit Damage", kTwice), &S::hit5DMG, physical, normal),
    atkRow(inGroup, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG, physical,
           charged),
    atkRow(inGroup, titled("Plunge Damage"), &S::plungeDMG, physical, plunge),
    atkRow(inGroup, titled("Low Plunge Damage"), &S::lowPlungeDMG, physical, plunge),
    atkRow(inGroup, titled("High Plunge Damage"), &S::highPlungeDMG, physical, plunge),
};

constexpr DamageBlock kBlocks[] = {
    {"ganyu", kGanyu},     {"yoimiya", kYoimiya}, {"ayaka", kAyaka}, {"raiden", kRaiden},
    {"hutao", kHutao},     {"itto", kItto},       {"eula", kEula},   {"xiao", kXiao},
    {"zhongli", kZhongli}, {"yae", kYae},         {"ayato", kAyato}, {"xiangling", kXiangling},
    {"xingqiu", kXingqiu},
};

}  // namespace

std::span<const DamageBlock> blocksGanyuToXingqiu() {
  return kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
