// The damage card's blocks of "ganyu" to "kokomi", in the order the box tests them.

#include "dialogs/card/card_damage_table.h"
#include "engine/buildcalc/talent_extras.h"

namespace lumvarro::card {
namespace card_damage_blocks_ganyu_to_kokomi {

using namespace damage;
using enum AttackKind;
using enum Element;
using S = BuildState;

// An amplifying reaction: the damage is multiplied by factor x bonus / 100, and the title shows
// factor x bonus.
template <auto kBonus, int kTenthsOfFactor>
struct Reaction {
  static constexpr double factor = kTenthsOfFactor / 10.0;
  static constexpr Number multiplier = [](const S& s) { return factor * (s.*kBonus) / 100; };
  static constexpr Number percent = [](const S& s) { return factor * (s.*kBonus); };
};
using Melt15 = Reaction<&S::meltbonus, 15>;
using Vaporize15 = Reaction<&S::vaporizebonus, 15>;
using Vaporize2 = Reaction<&S::vaporizebonus, 20>;

// "<label>:(<ratio>%)<gap><reaction>:(<factor x bonus>%)", `gap` between the two brackets; the
// reaction's name stands as a word of its own after the bracket in every language that spaces its
// words.
template <class R>
constexpr Title reactionTitle(std::string_view key, Number ratio, std::string_view reactionKey,
                              std::string_view gap) {
  return {label(key),
          text(":("),
          number(ratio),
          text(gap),
          label(reactionKey),
          text(":("),
          number(R::percent, NumberFormat::oneDecimal),
          text("%)")};
}

constexpr TitleForm kTwoDecimalsShort{.format = NumberFormat::twoDecimalsPlain};

// ganyu: the Frostflake arrow and its bloom, once as they hit and once melting.
constexpr CardHitDef kGanyuArrows[] = {
    {.terms = {atk(&S::ganyuFrostflakeArrowDMG)}},
    {.terms = {atk(&S::ganyuFrostflakeArrowBloomDMG)}, .extra = {&S::amosDMGbonus}}};
constexpr CardHitDef kGanyuArrowsMelting[] = {
    {.terms = {atk(&S::ganyuFrostflakeArrowDMG)}, .multiplier = Melt15::multiplier},
    {.terms = {atk(&S::ganyuFrostflakeArrowBloomDMG)},
     .extra = {&S::amosDMGbonus},
     .multiplier = Melt15::multiplier}};
constexpr CardRowDef kGanyu[] = {
    loopRow(colonTitle("Frostflake Arrow All"), kGanyuArrows, cryo, charged),
    loopRow({label("Frostflake Arrow All"), label("Melt"), text(":("),
             number(Melt15::percent, NumberFormat::oneDecimal), text("%)")},
            kGanyuArrowsMelting, cryo, charged),
};

// yoimiya: one string of seven normal attacks, every one lit by Niwabi Fire-Dance (T), as on the
// skill panel.
template <auto kHit>
constexpr Number kTeika = [](const S& s) { return buildcalc::yoimiyaTeikaRatio(s, s.*kHit); };
template <bool kVaporized>
constexpr CardHitDef yoimiyaHit(Number ratio) {
  return {.terms = {atk(ratio)}, .multiplier = kVaporized ? Vaporize15::multiplier : Number(1)};
}
constexpr CardHitDef kYoimiyaLoop[] = {
    yoimiyaHit<false>(kTeika<&S::hit1DMG>), yoimiyaHit<false>(kTeika<&S::hit1DMG>),
    yoimiyaHit<false>(kTeika<&S::hit2DMG>), yoimiyaHit<false>(kTeika<&S::hit3DMG>),
    yoimiyaHit<false>(kTeika<&S::hit4DMG>), yoimiyaHit<false>(kTeika<&S::hit4DMG>),
    yoimiyaHit<false>(kTeika<&S::hit5DMG>)};
constexpr CardHitDef kYoimiyaLoopVaporized[] = {
    yoimiyaHit<true>(kTeika<&S::hit1DMG>),  yoimiyaHit<false>(kTeika<&S::hit1DMG>),
    yoimiyaHit<false>(kTeika<&S::hit2DMG>), yoimiyaHit<true>(kTeika<&S::hit3DMG>),
    yoimiyaHit<false>(kTeika<&S::hit4DMG>), yoimiyaHit<false>(kTeika<&S::hit4DMG>),
    yoimiyaHit<true>(kTeika<&S::hit5DMG>)};
constexpr CardRowDef kYoimiya[] = {
    loopRow(perLoopTitle("Teika Fire Dance"), kYoimiyaLoop, pyro, normal),
    loopRow({label("Teika Fire Dance"), text("/"), label("per loop"), label("Vaporize"),
             text(":147Type")},
            kYoimiyaLoopVaporized, pyro, normal),
};

constexpr CardRowDef kAyaka[] = {
    hitRow(valueTitled("Charged Attack Damage", &S::chargedAttackDMG, {.ending = "% ×3)"}),
           {atk(&S::chargedAttackDMG)}, {&S::ayakainfusionOn, cryo, physical}, charged),
    hitRow(valueTitled("Soumetsu(Cutting)", &S::ayakaSoumetsuCuttingDMG),
           {atk(&S::ayakaSoumetsuCuttingDMG)}, cryo, burst),
};

// raiden: Musou no Hitotachi with the Resolve bonus of the stacks held.
constexpr Number kResolve = &buildcalc::raidenResolveBonus;
constexpr Number kMusou = [](const S& s) {
  return s.raidenMusoushinsetsuMusounohitotachiDMG + buildcalc::raidenResolveBonus(s);
};
constexpr CardRowDef kRaiden[] = {
    hitRow(
        {label("Musounohitotachi"), text(":("), number(&S::raidenMusoushinsetsuMusounohitotachiDMG),
         text("%) + "), label("Resolve Bonus"), text(":("),
         number(kResolve, NumberFormat::twoDecimals), text("%)")},
        {atk(kMusou)}, electro, burst)
        .ignoringDef(&buildcalc::raidenC2IgnoredDef),
};

constexpr Number kLightfall = &buildcalc::eulaLightfallSwordDMG;
constexpr CardRowDef kEula[] = {
    hitRow(valueTitled("Lightfall Sword", kLightfall, kTwoDecimalsShort), {atk(kLightfall)},
           physical, burst)
        .withExtra({&buildcalc::eulaC4Bonus}),
};

// hutao: her charged attack vaporizes while Paramita Papilio makes it pyro; without it, it is the
// physical hit of the main screen's panel.
constexpr Number kSpiritSoother = &buildcalc::hutaoSpiritSootherRatio;
constexpr CardRowDef kSpiritSootherRow =
    hitRow(reactionTitle<Vaporize15>("Spirit Soother DMG", kSpiritSoother, "Vaporize", "%)"),
           {atk(kSpiritSoother)}, pyro, burst)
        .times(Vaporize15::multiplier);
constexpr CardRowDef kHutaoInParamita[] = {
    hitRow(
        reactionTitle<Vaporize15>("Charged Attack Damage", &S::chargedAttackDMG, "Vaporize", "%) "),
        {atk(&S::chargedAttackDMG)}, pyro, charged)
        .times(Vaporize15::multiplier),
    kSpiritSootherRow,
};
constexpr CardRowDef kHutaoOutsideParamita[] = {
    hitRow(valueTitled("Charged Attack Damage", &S::chargedAttackDMG), {atk(&S::chargedAttackDMG)},
           physical, charged),
    kSpiritSootherRow,
};

constexpr CardRowDef kItto[] = {
    hitRow(valueTitled("Arataki Kesagiri Combo Slash", &S::ittoAratakiKesagiriComboSlashDMG),
           {atk(&S::ittoAratakiKesagiriComboSlashDMG), def(35).orZeroUnless(&S::ittobloodlineOn)},
           {&S::ittoroyaldescentOn, geo, physical}, charged)
        .withCritDamage(&buildcalc::ittoC6CritDamage),
};

constexpr CardRowDef kXiao[] = {
    hitRow(valueTitled("High Plunge Damage", &S::highPlungeDMG), {atk(&S::highPlungeDMG)},
           {&S::xiaobaneOn, anemo, physical}, plunge),
    hitRow(valueTitled("Lemniscatic Wind Cycling DMG", &S::xiaoLemniscaticWindCyclingDMG,
                       kTwoDecimalsShort),
           {atk(&S::xiaoLemniscaticWindCyclingDMG)}, anemo, skill),
};

// Planet Befall adds Dominance of Earth's share of max HP, as on the main screen's burst panel.
constexpr CardRowDef kZhongli[] = {
    hitRow(valueTitled("Planet Befall DMG", &S::zhongliPlanetBefallDMG),
           {atk(&S::zhongliPlanetBefallDMG), hp(&S::zhongliBurstHPratio)}, geo, burst),
};

constexpr CardRowDef kYae[] = {
    hitRow(valueTitled("Yakan Evocation: Sesshou Sakura DMG", &S::yaeSesshouSakuraDMG),
           {atk(&S::yaeSesshouSakuraDMG)}, electro, skill)
        .ignoringDef(&buildcalc::yaeC6IgnoredDef),
    hitRow(valueTitled("Tenko Thunderbolt DMG", &S::yaeTenkoThunderboltDMG),
           {atk(&S::yaeTenkoThunderboltDMG)}, electro, burst),
};

constexpr CardRowDef kAyato[] = {
    hitRow(valueTitled("Shunsuiken 1-Hit Damage", &S::ayatoShunsuiken1hitDMG),
           {atk(&S::ayatoShunsuiken1hitDMG), hp(&buildcalc::ayatoNamisenHPBonus)}, hydro, normal)
        .withExtra({&buildcalc::ayatoC1Bonus}),
};

constexpr CardRowDef kXingqiu[] = {
    hitRow(valueTitled("Guhua Sword:Raincutter rain sword Damage", &S::xingqiuRaincutterDMG),
           {atk(&S::xingqiuRaincutterDMG)}, hydro, burst),
};

constexpr CardRowDef kXiangling[] = {
    hitRow(
        reactionTitle<Vaporize15>("Pyronado Damage", &S::xianglingPyronadoDMG, "Vaporize", "%) "),
        {atk(&S::xianglingPyronadoDMG)}, pyro, burst)
        .times(Vaporize15::multiplier),
};

constexpr CardRowDef kYelan[] = {
    hitRow(reactionTitle<Vaporize2>("Lingering Lifeline Damage", &S::yelanLingeringLifelineDMG,
                                    "Vaporize", "%)"),
           {hp(&S::yelanLingeringLifelineDMG)}, hydro, skill)
        .times(Vaporize2::multiplier),
    hitRow(valueTitled("Exquisite Throw Damage", &S::yelanExquisiteThrowDMG, {.ending = "% × 3)"}),
           {hp(&S::yelanExquisiteThrowDMG)}, hydro, burst),
};

constexpr CardRowDef kTartaglia[] = {
    hitRow(reactionTitle<Vaporize2>("Havoc:Obliteration Melee Damage",
                                    &S::tartagliaObliterationMeleeDMG, "Vaporize", "%) "),
           {atk(&S::tartagliaObliterationMeleeDMG)}, hydro, burst)
        .times(Vaporize2::multiplier),
};

// kokomi: the charged attack with the HP bonus of her burst, over the jellyfish's healing drawn as
// a title and one green bar.
constexpr CardRowDef kKokomi[] = {
    hitRow(valueTitled("Charged Attack Damage", &S::chargedAttackDMG),
           {atk(&S::chargedAttackDMG),
            hp(&buildcalc::kokomiChargedAttackHPBonus).orZeroUnless(&S::kokominereidsascensionOn)},
           hydro, charged),
    drawnRow({label("Bake Kurage Regeneration"), text(":("),
              number(&S::kokomiKurageHeal, NumberFormat::oneDecimal), text(")")},
             {colourBar(400, 0xFF00E676)}),
};

constexpr CardBlockDef kBlocks[] = {
    {"ganyu", kGanyu},
    {"yoimiya", kYoimiya},
    {"ayaka", kAyaka},
    {"raiden", kRaiden},
    {"eula", kEula},
    {"hutao", kHutaoInParamita, {}, &S::hutaoparamitaOn},
    {"hutao", kHutaoOutsideParamita, {}, unless(&S::hutaoparamitaOn)},
    {"itto", kItto},
    {"xiao", kXiao},
    {"zhongli", kZhongli},
    {"yae", kYae},
    {"ayato", kAyato},
    {"xingqiu", kXingqiu},
    {"xiangling", kXiangling},
    {"yelan", kYelan},
    {"tartaglia", kTartaglia},
    {"kokomi", kKokomi},
};

}  // namespace card_damage_blocks_ganyu_to_kokomi

std::span<const CardBlockDef> cardBlocksGanyuToKokomi() {
  return card_damage_blocks_ganyu_to_kokomi::kBlocks;
}

}  // namespace lumvarro::card
