// The damage card's blocks of "tighnari" to "dehya", in the order the box tests them (after those
// of "ganyu" to "kokomi"). Wanderer has two blocks with Alhaitham's between them; Cyno and Nilou
// have one block per state of a toggle.

#include "dialogs/card/card_damage_table.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/every_character.h"

namespace lumvarro::card {
namespace card_damage_blocks_tighnari_to_dehya {

using namespace damage;
using enum AttackKind;
using enum Element;
using enum BarShade;
using S = BuildState;

constexpr BlockLayout kApart{.centred = true, .spacing = 10};
constexpr BlockLayout kLeftApart{.centred = false, .spacing = 10};

constexpr CardRowDef kTighnari[] = {
    hitRow(valueTitled("Clusterbloom Arrow DMG", &S::tighnariClusterbloomArrowDMG,
                       {.ending = "%) ×4"}),
           attacks::tighnari::kClusterbloomArrow),
};

// cyno: one string of normal attacks in Pactsworn Pathclearer (electro) and one outside it
// (physical); the flat reaction additions count on the first and fourth hit of the first only.
constexpr CardRowDef kCynoInBurst[] = {
    loopRowOf<attacks::cyno::kPathclearerString>(perLoopTitle())};
constexpr CardRowDef kCynoOutsideBurst[] = {loopRowOf<attacks::cyno::kPlainString>(perLoopTitle())};

// nilou: the bloom multiplier of a Bountiful Core in percent.
constexpr Title kBloomTitle{label("Bountiful Cores Bloom"),
                            text(":("),
                            number(&buildcalc::bountifulCorePercent, NumberFormat::oneDecimal),
                            text("%) "),
                            label("DMG"),
                            text(":"),
                            number(&S::bountifulcoreDMG, NumberFormat::oneDecimal)};
// Without a Nahida's second constellation a bloom cannot be critical: the title carries the figure.
constexpr CardRowDef kNilouBloom[] = {drawnRow(kBloomTitle, {colourBar(800, 0xFF4CAF50)})};
// With it, a bloom scores critical hits (the engine's factors of a critical reaction).
constexpr CardRowDef kNilouCriticalBloom[] = {
    drawnRow(kBloomTitle, {shadeBar(800, crit), shadeBar(480, expected), shadeBar(400, nonCrit)},
             dendro)
        .withFigures(
            {&S::bountifulcoreDMG,
             [](const S& s) { return s.bountifulcoreDMG * buildcalc::kCriticalReactionExpected; },
             [](const S& s) { return s.bountifulcoreDMG * buildcalc::kCriticalReactionCrit; }})};

// nahida: the Illusory Heart bonus of one or two pyro allies, and the mastery bonus and critical
// rate of Awakening Elucidated above 200 Elemental Mastery.
constexpr CardRowDef kNahida[] = {
    hitRow({label("Tri-Karma Purification DMG")}, attacks::nahida::kTriKarmaPurification),
};

// keqing: Starward Sword's first strike, eight consecutive slashes and the last strike.
constexpr CardRowDef kKeqing[] = {
    hitRow(valueTitled("Stellar Restoration Slashing DMG", &S::keqingStellarRestorationSlashingDMG),
           attacks::keqing::kStellarRestoration),
    loopRowOf<attacks::keqing::kStarwardSword>(colonTitle("Starward Sword whole DMG")),
};

constexpr CardRowDef kFischl[] = {
    hitRow(valueTitled("Oz’s ATK DMG", &S::fischlOzsATKDMG), attacks::fischl::kOzAttack),
};

constexpr CardRowDef kWandererKuugo[] = {
    hitRow({label("Kuugo: Fushoudan 1-Hit DMG"), text(":("), number(&S::wandererFushoudanDMG),
            text("%"), label("1-Hit Damage"), text(")")},
           attacks::wanderer::kFushoudan1Hit),
};

constexpr CardRowDef kAlhaitham[] = {
    hitRow({label("Universality: An Elaboration on Form Rush DMG"), text(":("),
            number(&S::alhaithamAnElaborationOnFormRushATKDMG), text("%ATK + "),
            number(&S::alhaithamAnElaborationOnFormRushEMDMG), text("%EM)")},
           attacks::alhaitham::kFormRush),
    hitRow({label("Particular Field: Fetters of Phenomena Single Instance DMG"), text(":("),
            number(&S::alhaithamFettersOfPhenomenaInstanceATKDMG), text("%ATK + "),
            number(&S::alhaithamFettersOfPhenomenaInstanceEMDMG), text("%)")},
           attacks::alhaitham::kFettersInstance),
};

constexpr CardRowDef kWandererKyougen[] = {
    hitRow(valueTitled("Kyougen: Five Ceremonial Plays DMG", &S::wandererFiveCeremonialPlaysDMG,
                       {.ending = "% ×5)"}),
           attacks::wanderer::kFiveCeremonialPlays),
};

constexpr CardRowDef kDehya[] = {
    hitRow({label("Molten Inferno:Field DMG"), text(":("), number(&S::dehyaFieldATKDMG),
            text("%ATK + "), number(&S::dehyaFieldHPBonus), text("%HP)")},
           attacks::dehya::kField),
    hitRow({label("The Lioness' Bite: Flame-Mane's Fist DMG"), text(":("),
            number(&S::dehyaFlameManesFistATKDMG), text("%ATK + "),
            number(&S::dehyaFlameManesFistHPBonus), text("%HP)")},
           attacks::dehya::kFlameManesFist),
};

constexpr CardBlockDef kBlocks[] = {
    {"tighnari", kTighnari},
    {"cyno", kCynoInBurst, {}, &S::cynowolfsswiftnessOn},
    {"cyno", kCynoOutsideBurst, {}, unless(&S::cynowolfsswiftnessOn)},
    {"nilou", kNilouBloom, {}, unless(&S::nahidaconstellation2On2)},
    {"nilou", kNilouCriticalBloom, {}, &S::nahidaconstellation2On2},
    {"nahida", kNahida},
    {"keqing", kKeqing},
    {"fischl", kFischl},
    {"wanderer", kWandererKuugo},
    {"alhaitham", kAlhaitham, kApart},
    {"wanderer", kWandererKyougen},
    {"dehya", kDehya, kLeftApart},
};

}  // namespace card_damage_blocks_tighnari_to_dehya

std::span<const CardBlockDef> cardBlocksTighnariToDehya() {
  return card_damage_blocks_tighnari_to_dehya::kBlocks;
}

}  // namespace lumvarro::card
