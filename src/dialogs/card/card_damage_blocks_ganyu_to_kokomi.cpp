// The damage card's blocks of "ganyu" to "kokomi", in the order the box tests them.

#include "dialogs/card/card_damage_table.h"
#include "engine/damage/attacks/every_character.h"

namespace lumvarro::card {
namespace card_damage_blocks_ganyu_to_kokomi {

using namespace damage;
using enum AttackKind;
using enum Element;
using S = BuildState;

// An amplifying reaction: the damage is multiplied by the engine's factor x bonus / 100, and the
// title shows factor x bonus.
template <double kFactor, const Number& kPercent, const Number& kMultiplier>
struct Reaction {
  static constexpr double factor = kFactor;
  static constexpr Number multiplier = kMultiplier;
  static constexpr Number percent = kPercent;
};
using CryoMelt = Reaction<attacks::kCryoMelt, attacks::kMeltingPercent<attacks::kCryoMelt>,
                          attacks::kMelting<attacks::kCryoMelt>>;
using PyroVaporize =
    Reaction<attacks::kPyroVaporize, attacks::kVaporizingPercent<attacks::kPyroVaporize>,
             attacks::kVaporizing<attacks::kPyroVaporize>>;
using HydroVaporize =
    Reaction<attacks::kHydroVaporize, attacks::kVaporizingPercent<attacks::kHydroVaporize>,
             attacks::kVaporizing<attacks::kHydroVaporize>>;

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
constexpr CardRowDef kGanyu[] = {
    loopRowOf<attacks::ganyu::kFrostflakeAll>(colonTitle("Frostflake Arrow All")),
    loopRowOf<attacks::ganyu::kFrostflakeAll, true>(
        {label("Frostflake Arrow All"), label("Melt"), text(":("),
         number(CryoMelt::percent, NumberFormat::oneDecimal), text("%)")}),
};

// yoimiya: one string of seven normal attacks, every one lit by Niwabi Fire-Dance (T), as on the
// skill panel.
constexpr CardRowDef kYoimiya[] = {
    loopRowOf<attacks::yoimiya::kTeikaString>(perLoopTitle("Teika Fire Dance")),
    loopRowOf<attacks::yoimiya::kTeikaString, true>({label("Teika Fire Dance"), text("/"),
                                                     label("per loop"), label("Vaporize"),
                                                     text(":147Type")}),
};

constexpr CardRowDef kAyaka[] = {
    hitRow(valueTitled("Charged Attack Damage", &S::chargedAttackDMG, {.ending = "% ×3)"}),
           attacks::ayaka::kChargedAttack),
    hitRow(valueTitled("Soumetsu(Cutting)", &S::ayakaSoumetsuCuttingDMG),
           attacks::ayaka::kSoumetsuCutting),
};

// raiden: Musou no Hitotachi with the Resolve bonus of the stacks held.
constexpr Number kResolve = &buildcalc::raidenResolveBonus;
constexpr CardRowDef kRaiden[] = {
    hitRow(
        {label("Musounohitotachi"), text(":("), number(&S::raidenMusoushinsetsuMusounohitotachiDMG),
         text("%) + "), label("Resolve Bonus"), text(":("),
         number(kResolve, NumberFormat::twoDecimals), text("%)")},
        attacks::raiden::kMusounohitotachi),
};

constexpr CardRowDef kEula[] = {
    hitRow(valueTitled("Lightfall Sword", &buildcalc::eulaLightfallSwordDMG, kTwoDecimalsShort),
           attacks::eula::kLightfallSword),
};

// hutao: her charged attack vaporizes while Paramita Papilio makes it pyro; without it, it is the
// physical hit of the main screen's panel.
constexpr CardRowDef kSpiritSootherRow =
    hitRow(reactionTitle<PyroVaporize>("Spirit Soother DMG", &buildcalc::hutaoSpiritSootherRatio,
                                       "Vaporize", "%)"),
           attacks::hutao::kSpiritSoother)
        .times(PyroVaporize::multiplier);
constexpr CardRowDef kHutaoInParamita[] = {
    hitRow(reactionTitle<PyroVaporize>("Charged Attack Damage", &S::chargedAttackDMG, "Vaporize",
                                       "%) "),
           attacks::hutao::kChargedAttack)
        .times(PyroVaporize::multiplier),
    kSpiritSootherRow,
};
constexpr CardRowDef kHutaoOutsideParamita[] = {
    hitRow(valueTitled("Charged Attack Damage", &S::chargedAttackDMG),
           attacks::hutao::kChargedAttack),
    kSpiritSootherRow,
};

constexpr CardRowDef kItto[] = {
    hitRow(valueTitled("Arataki Kesagiri Combo Slash", &S::ittoAratakiKesagiriComboSlashDMG),
           attacks::itto::kComboSlash),
};

constexpr CardRowDef kXiao[] = {
    hitRow(valueTitled("High Plunge Damage", &S::highPlungeDMG), attacks::xiao::kHighPlunge),
    hitRow(valueTitled("Lemniscatic Wind Cycling DMG", &S::xiaoLemniscaticWindCyclingDMG,
                       kTwoDecimalsShort),
           attacks::xiao::kLemniscaticWindCycling),
};

constexpr CardRowDef kZhongli[] = {
    hitRow(valueTitled("Planet Befall DMG", &S::zhongliPlanetBefallDMG),
           attacks::zhongli::kPlanetBefall),
};

constexpr CardRowDef kYae[] = {
    hitRow(valueTitled("Yakan Evocation: Sesshou Sakura DMG", &S::yaeSesshouSakuraDMG),
           attacks::yae::kSesshouSakura),
    hitRow(valueTitled("Tenko Thunderbolt DMG", &S::yaeTenkoThunderboltDMG),
           attacks::yae::kTenkoThunderbolt),
};

constexpr CardRowDef kAyato[] = {
    hitRow(valueTitled("Shunsuiken 1-Hit Damage", &S::ayatoShunsuiken1hitDMG),
           attacks::ayato::kShunsuiken1Hit),
};

constexpr CardRowDef kXingqiu[] = {
    hitRow(valueTitled("Guhua Sword:Raincutter rain sword Damage", &S::xingqiuRaincutterDMG),
           attacks::xingqiu::kRaincutter),
};

constexpr CardRowDef kXiangling[] = {
    hitRow(
        reactionTitle<PyroVaporize>("Pyronado Damage", &S::xianglingPyronadoDMG, "Vaporize", "%) "),
        attacks::xiangling::kPyronado)
        .times(PyroVaporize::multiplier),
};

constexpr CardRowDef kYelan[] = {
    hitRow(reactionTitle<HydroVaporize>("Lingering Lifeline Damage", &S::yelanLingeringLifelineDMG,
                                        "Vaporize", "%)"),
           attacks::yelan::kLingeringLifeline)
        .times(HydroVaporize::multiplier),
    hitRow(valueTitled("Exquisite Throw Damage", &S::yelanExquisiteThrowDMG, {.ending = "% × 3)"}),
           attacks::yelan::kExquisiteThrow),
};

constexpr CardRowDef kTartaglia[] = {
    hitRow(reactionTitle<HydroVaporize>("Havoc:Obliteration Melee Damage",
                                        &S::tartagliaObliterationMeleeDMG, "Vaporize", "%) "),
           attacks::tartaglia::kObliterationMelee)
        .times(HydroVaporize::multiplier),
};

// kokomi: the charged attack with the HP bonus of her burst, over the jellyfish's healing drawn as
// a title and one green bar.
constexpr CardRowDef kKokomi[] = {
    hitRow(valueTitled("Charged Attack Damage", &S::chargedAttackDMG),
           attacks::kokomi::kChargedAttack),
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
