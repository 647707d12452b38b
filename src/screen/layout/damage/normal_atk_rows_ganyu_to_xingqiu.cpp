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

constexpr DamageBlock kBlocks[] = {
    {"ganyu", kGanyu},
    {"ayaka", kAyaka},
    {"raiden", kRaiden},
};

}  // namespace

std::span<const DamageBlock> blocksGanyuToXingqiu() {
  return kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
