// The "Normal ATK DMG Panel" blocks of "yelan" to "diy", in panel order.

#include <array>

#include "engine/damage/attacks/attacks_tighnari_to_dehya.h"
#include "screen/layout/damage/normal_atk_rows.h"
#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro::layout::normal_atk {
namespace normal_atk_rows_yelan_to_diy {

using namespace table_names;

// "<name>:(<barb ratio>% * <share>%)": the sixth constellation's barb as a share of the barb.
constexpr Title kSpecialBarbTitle{label(attacks::yelan::kSpecialBreakthroughBarb.name),
                                  text(":("),
                                  number(&S::yelanBreakthroughBarbDMG),
                                  text("% * "),
                                  number(attacks::yelan::kSpecialBreakthroughBarbShare),
                                  text("%)")};

constexpr auto kYelan =
    rowsOf(damageRow(header, titled("Breakthrough Barb Damage"), {hp(&S::yelanBreakthroughBarbDMG)},
                     hydro, charged),
           vaporize(kHydroVaporize), normalHits(physical, {kOnce, kOnce, kOnce, kOnce}), aimShot(),
           plunges(physical),
           atkRow(inGroup, titled("Charged Aim Shoot Damage"), &S::yelanChargedAimShootDMG, hydro,
                  charged),
           vaporize(kHydroVaporize),
           attackRow(header, kSpecialBarbTitle, attacks::yelan::kSpecialBreakthroughBarb)
               .shownWhen(&S::yelanc6On),
           vaporize(kHydroVaporize, inGroup, &S::yelanc6On));

constexpr auto kTartaglia = rowsOf(
    atkRow(header, titled("Charged Aim Shoot Damage"), &S::tartagliaChargedAimShootDMG, hydro,
           charged),
    normalHits(physical, {kOnce, kOnce, kOnce, kOnce, kOnce, kOnce}), aimShot(), plunges(physical),
    atkRow(inGroup, titled("Riptide Flash Damage", {.ending = "% × 3)"}),
           &S::tartagliaRiptideFlashDMG, hydro, normal),
    atkRow(inGroup, titled("Riptide Burst Damage"), &S::tartagliaRiptideBurstDMG, hydro, normal));

namespace kokomi = attacks::kokomi;
constexpr auto kKokomi =
    rowsOf(attackRow(header, kokomi::kChargedAttack),
           attackRow(inGroup, kokomi::normalHit("1-Hit Damage", &S::hit1DMG)),
           attackRow(inGroup, kokomi::normalHit("2-Hit Damage", &S::hit2DMG)),
           attackRow(inGroup, kokomi::normalHit("3-Hit Damage", &S::hit3DMG)), plunges(hydro),
           attackRow(inGroup, kokomi::kSwimmingFish, {.ending = "%HP)"}).shownWhen(&S::kokomic1On));

// Tighnari's charged shots, as the engine declares them.
constexpr DamageRowDef tighnariShot(Place place, Title title, Number ratio) {
  return attackRow(place, title, attacks::tighnari::chargedShot("", ratio));
}

constexpr auto kTighnari =
    rowsOf(tighnariShot(header, titled("Charged Aim Shoot Damage"), &S::tighnariChargedAimShootDMG),
           normalHits(physical, {kOnce, kOnce, kTwice, kOnce}), aimShot(), plunges(physical),
           tighnariShot(row, titled("Wreath Arrow DMG"), &S::tighnariWreathArrowDMG),
           attackRow(row, attacks::tighnari::kClusterbloomArrow, {.ending = "%) ×4"}),
           attackRow(row, attacks::tighnari::kClusterbloomArrowC6).shownWhen(&S::tighnaric6On));

constexpr auto kNilou =
    rowsOf(atkRow(header, titled("Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG,
                  physical, charged),
           normalHits(physical, {kOnce, kOnce, kOnce}), plunges(physical, true));

constexpr ElementRule kCynoElement = attacks::cyno::k1Hit.element;

// His normal attacks as the engine declares them (in his burst with Authority they add Elemental
// Mastery).
constexpr DamageRowDef cynoHit(const attacks::AttackDef& hit, std::string_view ending = kOnce) {
  return attackRow(inGroup, hit, {.ending = ending});
}

constexpr HitRef kCynoBurstLoop[] = {
    hit("1-Hit Damage"), hitIgnoringReaction("2-Hit Damage"), hitIgnoringReaction("3-Hit Damage"),
    hit("4-Hit Damage"), hitIgnoringReaction("4-Hit Damage"), hitIgnoringReaction("5-Hit Damage")};
constexpr HitRef kCynoLoop[] = {
    hitIgnoringReaction("1-Hit Damage"), hitIgnoringReaction("2-Hit Damage"),
    hitIgnoringReaction("3-Hit Damage"), hitIgnoringReaction("3-Hit Damage"),
    hitIgnoringReaction("4-Hit Damage")};

// His charged and plunge titles name "Physical" whatever the element.
constexpr auto kCyno = rowsOf(
    summed(header, perLoopTitle(), kCynoBurstLoop, kCynoElement, normal, &S::cynowolfsswiftnessOn),
    summed(header, perLoopTitle(), kCynoLoop, kCynoElement, normal,
           unless(&S::cynowolfsswiftnessOn)),
    cynoHit(attacks::cyno::k1Hit), cynoHit(attacks::cyno::k2Hit),
    cynoHit(attacks::cyno::k3Hit).shownWhen(&S::cynowolfsswiftnessOn),
    cynoHit(attacks::cyno::k3Hit, kTwice).shownWhen(unless(&S::cynowolfsswiftnessOn)),
    cynoHit(attacks::cyno::k4Hit, kTwice).shownWhen(&S::cynowolfsswiftnessOn),
    cynoHit(attacks::cyno::k4Hit).shownWhen(unless(&S::cynowolfsswiftnessOn)),
    cynoHit(attacks::cyno::k5Hit).shownWhen(&S::cynowolfsswiftnessOn),
    atkRow(inGroup, titled("Physical", "Charged Attack Damage", kTwoDecimals), &S::chargedAttackDMG,
           kCynoElement, charged),
    plunges(kCynoElement, true));

constexpr auto kNahida = rowsOf(atkRow(header, titled("Charged Attack Damage", kTwoDecimals),
                                       &S::chargedAttackDMG, dendro, charged),
                                normalHits(dendro, {kOnce, kOnce, kOnce, kOnce}), plunges(dendro));

constexpr ElementRule kKeqingElement{&S::keqinginfusionOn, electro, physical};

constexpr auto kKeqing = rowsOf(atkRow(header, titled("Charged Attack Damage", kTwoDecimals),
                                       &S::chargedAttackDMG, kKeqingElement, charged),
                                normalHits(kKeqingElement, {kOnce, kOnce, kOnce, kOnce, kOnce}),
                                plunges(kKeqingElement));

constexpr HitRef kFischlLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                  hit("4-Hit Damage"), hit("5-Hit Damage")};

constexpr auto kFischl =
    rowsOf(summed(header, perLoopTitle(), kFischlLoop, physical, normal),
           normalHits(physical, {kOnce, kOnce, kOnce, kOnce, kOnce}), aimShot(), plunges(physical),
           atkRow(inGroup, titled("Charged Aim Shoot Damage"), &S::fischlChargedAimShootDMG,
                  electro, charged),
           attackRow(row, attacks::fischl::kRavenJointAttack).shownWhen(&S::fischlc1On));

constexpr auto kWanderer = rowsOf(atkRow(header, titled("Charged Attack Damage", kTwoDecimals),
                                         &S::chargedAttackDMG, anemo, charged),
                                  normalHits(anemo, {kOnce, kOnce, kTwice}), plunges(anemo));

constexpr ElementRule kAlhaithamElement{
    [](const S& s) { return s.alhaithammirrorcount == 0 ? physical : dendro; }};

constexpr auto kAlhaitham =
    rowsOf(atkRow(header,
                  titled("Charged Attack Damage",
                         {.format = NumberFormat::twoDecimalsPlain, .ending = kTwice}),
                  &S::chargedAttackDMG, kAlhaithamElement, charged),
           normalHits(kAlhaithamElement, {kOnce, kOnce, kTwice, kOnce, kOnce}),
           plunges(kAlhaithamElement));

// The 3-Hit strikes twice, yet the loop counts it once.
constexpr HitRef kDehyaLoop[] = {hit("1-Hit Damage"), hit("2-Hit Damage"), hit("3-Hit Damage"),
                                 hit("4-Hit Damage")};

constexpr auto kDehya = rowsOf(summed(header, perLoopTitle(), kDehyaLoop, physical, normal),
                               normalHits(physical, {kOnce, kOnce, kTwice, kOnce}),
                               atkRow(inGroup, titled("Charged Attack Spinning Damage"),
                                      &S::chargedAttackSpinningDMG, physical, charged),
                               atkRow(inGroup, titled("Charged Attack Final Damage"),
                                      &S::chargedAttackFinalDMG, physical, charged),
                               plunges(physical));

// One group of the custom character: its typed multiplier as a physical header over one row per
// element and the Melt and Vaporize rows of cryo, pyro and hydro.
constexpr std::array<DamageRowDef, 12> diyGroup(std::string_view attack, double S::*ratio,
                                                AttackKind kind) {
  return {atkRow(header, titled("Physical", attack), ratio, physical, kind),
          atkRow(inGroup, titled("Cryo", attack), ratio, cryo, kind),
          melt(kCryoMelt, inGroup, {}, "Cryo"),
          atkRow(inGroup, titled("Pyro", attack), ratio, pyro, kind),
          vaporize(kPyroVaporize, inGroup, {}, "Pyro"),
          melt(kPyroMelt, inGroup, {}, "Pyro"),
          atkRow(inGroup, titled("Anemo", attack), ratio, anemo, kind),
          atkRow(inGroup, titled("Electro", attack), ratio, electro, kind),
          atkRow(inGroup, titled("Geo", attack), ratio, geo, kind),
          atkRow(inGroup, titled("Hydro", attack), ratio, hydro, kind),
          vaporize(kHydroVaporize, inGroup, {}, "Hydro"),
          atkRow(inGroup, titled("Dendro", attack), ratio, dendro, kind)};
}

constexpr auto kDiy = rowsOf(diyGroup("Normal Attack Damage", &S::manualnormalatk, normal),
                             diyGroup("Charged Attack Damage", &S::manualchargedatk, charged),
                             diyGroup("Plunge Damage", &S::manualplungeatk, plunge));

constexpr DamageBlock kBlocks[] = {
    {"yelan", kYelan},       {"tartaglia", kTartaglia}, {"kokomi", kKokomi},
    {"tighnari", kTighnari}, {"nilou", kNilou},         {"cyno", kCyno},
    {"nahida", kNahida},     {"keqing", kKeqing},       {"fischl", kFischl},
    {"wanderer", kWanderer}, {"alhaitham", kAlhaitham}, {"dehya", kDehya},
    {"diy", kDiy},
};

}  // namespace normal_atk_rows_yelan_to_diy

std::span<const damage::DamageBlock> blocksYelanToDiy() {
  return normal_atk_rows_yelan_to_diy::kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
