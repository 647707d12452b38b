// The "Elemental Burst Panel" blocks, in panel order: each row an attack the engine declares, under
// the panel's title. Itto, Xiao, Cyno and Nahida have none.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/every_character.h"
#include "screen/layout/damage/elemental_row_parts.h"
#include "screen/layout/damage/elemental_tables.h"
#include "ui/damage/loop_hits.h"

namespace lumvarro::layout::elemental {
namespace burst_rows {

using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

// The melt row names a reaction but no attack, so here only its place right after the attack row
// ties it to that hit. Keep the two together when you reorder rows.
constexpr DamageRowDef kGanyu[] = {
    attackRow(header, attacks::ganyu::kCelestialShower),
    melt(kCryoMelt),
};

// Each header row starts a group of its own, so the cutting and the bloom hit both need a melt
// row; the first one does not cover the second.
constexpr DamageRowDef kAyaka[] = {
    attackRow(header, attacks::ayaka::kSoumetsuCutting),
    melt(kCryoMelt),
    attackRow(header, attacks::ayaka::kSoumetsuBloom),
    melt(kCryoMelt),
};

// Pyro hits can both vaporize and melt, so each of the two groups has three rows.
constexpr DamageRowDef kYoimiya[] = {
    attackRow(header, attacks::yoimiya::kRyukinSaxifrage), vaporize(kPyroVaporize), melt(kPyroMelt),
    attackRow(header, attacks::yoimiya::kAurousBlaze),     vaporize(kPyroVaporize), melt(kPyroMelt),
};

// Musou Isshin's hits as the engine declares them, under the talent value and the Resolve bonus.
constexpr Number kResolve = &buildcalc::raidenResolveBonus;
// The ratio shown in the title is a template argument and the attack is a function argument, and
// nothing checks that they belong together. A call that pairs the wrong two still compiles and
// shows one hit's damage under another hit's talent value.
template <auto kRatio>
constexpr DamageRowDef musou(Place place, const attacks::AttackDef& hit,
                             std::string_view ending = "%)") {
  // The title reads "<name>:(<ratio>%) + Resolve Bonus:(<bonus>%)". The ending closes the second
  // bracket, so "% ×2)" gives "(<bonus>% ×2)" and the count stands after the bonus, not after the
  // talent value.
  return attackRow(
      place,
      {label(hit.name), text(":("), number(kRatio), text("%) + "), label("Resolve Bonus"),
       text(":("), number(kResolve, NumberFormat::twoDecimals), text(ending)},
      hit);
}
namespace raiden = attacks::raiden;
// One group: the opening strike is the header and the nine hits of the stance stand under it. A
// second header in the list would split the group.
constexpr DamageRowDef kRaiden[] = {
    musou<&S::raidenMusoushinsetsuMusounohitotachiDMG>(header, raiden::kMusounohitotachi),
    musou<&S::raidenMusoushinsetsu1hitDMG>(inGroup, raiden::kMusou1Hit),
    musou<&S::raidenMusoushinsetsu2hitDMG>(inGroup, raiden::kMusou2Hit),
    musou<&S::raidenMusoushinsetsu3hitDMG>(inGroup, raiden::kMusou3Hit),
    musou<&S::raidenMusoushinsetsu4hitDMG>(inGroup, raiden::kMusou4Hit),
    musou<&S::raidenMusoushinsetsu5hitDMG>(inGroup, raiden::kMusou5Hit),
    musou<&S::raidenMusoushinsetsuChargedAttackDMG>(inGroup, raiden::kMusouChargedAttack, "% ×2)"),
    musou<&S::raidenMusoushinsetsuPlungeDMG>(inGroup, raiden::kMusouPlunge),
    musou<&S::raidenMusoushinsetsuLPlungeDMG>(inGroup, raiden::kMusouLowPlunge),
    musou<&S::raidenMusoushinsetsuHPlungeDMG>(inGroup, raiden::kMusouHighPlunge),
};

// One hit with both Pyro reactions, laid out like one of Yoimiya's groups.
constexpr DamageRowDef kHutao[] = {
    attackRow(header, attacks::hutao::kSpiritSoother),
    vaporize(kPyroVaporize),
    melt(kPyroMelt),
};

// Glacial Illumination's title shows the talent value; the row is one of its two halves.
constexpr DamageRowDef kEula[] = {
    attackRow(row,
              valueTitled(attacks::eula::kGlacialIllumination.name, &S::eulaGlacialIlluminationDMG),
              attacks::eula::kGlacialIllumination),
    attackRow(row, attacks::eula::kLightfallSword, {.format = NumberFormat::twoDecimalsPlain}),
};

// Attacks with nothing grouped under them use the place "row" in this file; "header" is kept for
// those followed by reaction rows or by partial hits.
constexpr DamageRowDef kZhongli[] = {
    attackRow(row, attacks::zhongli::kPlanetBefall),
};

constexpr DamageRowDef kYae[] = {
    attackRow(row, attacks::yae::kTenkoKenshin),
    attackRow(row, attacks::yae::kTenkoThunderbolt),
};

// Hydro takes part in Vaporize but not in Melt, so the Hydro blocks have a single reaction row per
// hit.
constexpr DamageRowDef kAyato[] = {
    attackRow(header, attacks::ayato::kBloomwaterBlade),
    vaporize(kHydroVaporize),
};

// The three swings stay in the group of the spinning hit, and each has its own Vaporize row
// directly below it. Moving a swing means moving its Vaporize row too.
constexpr DamageRowDef kXiangling[] = {
    attackRow(header, attacks::xiangling::kPyronado),           vaporize(kPyroVaporize),
    attackRow(inGroup, attacks::xiangling::kPyronado1HitSwing), vaporize(kPyroVaporize),
    attackRow(inGroup, attacks::xiangling::kPyronado2HitSwing), vaporize(kPyroVaporize),
    attackRow(inGroup, attacks::xiangling::kPyronado3HitSwing), vaporize(kPyroVaporize),
};

constexpr DamageRowDef kXingqiu[] = {
    attackRow(header, attacks::xingqiu::kRaincutter),
    vaporize(kHydroVaporize),
};

// The last attack and its Vaporize row carry the same condition. If only the attack had it, the
// Vaporize row would stay on screen under the previous hit while the flag is off. The place has to
// be written out there because it comes before the condition in the argument list.
constexpr DamageRowDef kYelan[] = {
    attackRow(header, attacks::yelan::kDepthClarionDice),
    vaporize(kHydroVaporize),
    attackRow(header, attacks::yelan::kExquisiteThrow, {.ending = "% × 3)"}),
    vaporize(kHydroVaporize),
    attackRow(header, attacks::yelan::kAdditionalExquisiteThrow).shownWhen(&S::yelanc2On),
    vaporize(kHydroVaporize, inGroup, &S::yelanc2On),
};

// Three separate groups, since each attack is a header with its own Vaporize row.
constexpr DamageRowDef kTartaglia[] = {
    attackRow(header, attacks::tartaglia::kObliterationMelee),  vaporize(kHydroVaporize),
    attackRow(header, attacks::tartaglia::kObliterationRanged), vaporize(kHydroVaporize),
    attackRow(header, attacks::tartaglia::kRiptideBlast),       vaporize(kHydroVaporize),
};

// The healing field is given twice: once for the figure in the title, with one decimal, and once
// as the value of the row. Change both together, or the text and the bar will disagree.
constexpr DamageRowDef kKokomi[] = {
    attackRow(row, attacks::kokomi::kNereidsAscension),
    healLine({label("HP Regeneration Per Hit"), text(":("),
              number(&S::kokomiBurstHeal, NumberFormat::oneDecimal), text(")")},
             &S::kokomiBurstHeal),
};

// One arrow each; the six arrows stand in the titles only.
constexpr TitleForm kSixArrows{.ending = "% * 6)"};
constexpr DamageRowDef kTighnari[] = {
    attackRow(row, attacks::tighnari::kTanglevineShaft, kSixArrows),
    attackRow(row, attacks::tighnari::kSecondaryTanglevineShaft, kSixArrows),
};

// Replaces the ending of the title's ratio, so that it reads "<ratio>%HP)". It changes the wording
// only; the damage comes from the attack passed beside it.
constexpr TitleForm kOfHP{.ending = "%HP)"};
constexpr DamageRowDef kNilou[] = {
    attackRow(header, attacks::nilou::kDanceOfAbzendegi, kOfHP),
    vaporize(kHydroVaporize),
    attackRow(header, attacks::nilou::kLingeringAeon, kOfHP),
    vaporize(kHydroVaporize),
};

// The header sums the loop given as template argument, and the rows below show its parts singly.
// Those rows are listed by hand, so a part added to the loop changes the sum but gets no row until
// one is added here.
constexpr DamageRowDef kKeqing[] = {
    summedLoop<attacks::keqing::kStarwardSword>(header, colonTitle("Starward Sword whole DMG"))
        .expandedAtStart(),
    attackRow(inGroup, attacks::keqing::kStarwardSwordFirst),
    attackRow(inGroup, attacks::keqing::kStarwardSwordSlash),
    attackRow(inGroup, attacks::keqing::kStarwardSwordLast),
};

// The second row shows only while its flag is on; the first has no condition.
constexpr DamageRowDef kFischl[] = {
    attackRow(row, attacks::fischl::kFallingThunder),
    attackRow(row, attacks::fischl::kAdditionalBurstHit).shownWhen(&S::fischlc4On),
};

constexpr DamageRowDef kWanderer[] = {
    attackRow(row, attacks::wanderer::kFiveCeremonialPlays, {.ending = "% ×5)"}),
};

// Taken from the engine's declaration, so a renamed attack changes this hand-built title as well.
constexpr std::string_view kInstance = attacks::alhaitham::kFettersInstance.name;
// The first row is a single instance, scaling with two ratios: "%ATK" marks the first, and the
// second is the Elemental Mastery one, printed with a bare "%". The second row is the sum over the
// whole loop.
constexpr DamageRowDef kAlhaitham[] = {
    attackRow(row,
              {label(kInstance), text(":("), number(&S::alhaithamFettersOfPhenomenaInstanceATKDMG),
               text("%ATK + "), number(&S::alhaithamFettersOfPhenomenaInstanceEMDMG), text("%)")},
              attacks::alhaitham::kFettersInstance),
    summedLoop<attacks::alhaitham::kFettersOfPhenomena>(
        row, colonTitle("Particular Field: Fetters of Phenomena whole DMG")),
};

// The Lioness' Bite's hits as the engine declares them, under their ATK and HP ratios.
constexpr DamageRowDef lionessBite(const attacks::AttackDef& bite, double S::*atkRatio,
                                   double S::*hpRatio) {
  // Both ratios are pointers to double members, so swapped arguments compile and give a wrong
  // title. The damage would not change, since it comes from the attack itself.
  return attackRow(header,
                   {label(bite.name), text(":("), number(atkRatio), text("%ATK + "),
                    number(hpRatio), text("%HP)")},
                   bite);
}
// Two groups of three rows; both bites are headers because lionessBite() fixes that place.
constexpr DamageRowDef kDehya[] = {
    lionessBite(attacks::dehya::kFlameManesFist, &S::dehyaFlameManesFistATKDMG,
                &S::dehyaFlameManesFistHPBonus),
    vaporize(kPyroVaporize),
    melt(kPyroMelt),
    lionessBite(attacks::dehya::kIncinerationDrive, &S::dehyaIncinerationDriveATKDMG,
                &S::dehyaIncinerationDriveHPBonus),
    vaporize(kPyroVaporize),
    melt(kPyroMelt),
};

// The helper returns an array of twelve rows, which is kept in a named constant so that the block
// below refers to storage that lasts.
constexpr auto kDiy = diyRows(attacks::diy::kBurst);

// Pairs each character key with its rows, in panel order. The keys are plain strings, so the
// compiler does not notice a misspelt one. A new character needs an entry here as well as a row
// table.
constexpr DamageBlock kBlocks[] = {
    {"ganyu", kGanyu},         {"ayaka", kAyaka},
    {"yoimiya", kYoimiya},     {"raiden", kRaiden},
    {"hutao", kHutao},         {"eula", kEula},
    {"zhongli", kZhongli},     {"yae", kYae},
    {"ayato", kAyato},         {"xiangling", kXiangling},
    {"xingqiu", kXingqiu},     {"yelan", kYelan},
    {"tartaglia", kTartaglia}, {"kokomi", kKokomi},
    {"tighnari", kTighnari},   {"nilou", kNilou},
    {"keqing", kKeqing},       {"fischl", kFischl},
    {"wanderer", kWanderer},   {"alhaitham", kAlhaitham},
    {"dehya", kDehya},         {"diy", kDiy},
};

}  // namespace burst_rows

// The span views a constant with static storage, so it stays valid for the whole run and callers
// may keep it.
std::span<const DamageBlock> burstBlocks() {
  return burst_rows::kBlocks;
}

}  // namespace lumvarro::layout::elemental
