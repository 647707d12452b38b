// The damage card's blocks of "tighnari" to "dehya", in the order the box tests them (after those
// of "ganyu" to "kokomi"). Wanderer has two blocks with Alhaitham's between them; Cyno and Nilou
// have one block per state of a toggle.

#include "dialogs/card/card_damage_table.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/talent_extras.h"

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
           {atk(&S::tighnariClusterbloomArrowDMG)}, dendro, charged)
        .withCritRate(&buildcalc::tighnariC1CritRate),
};

// cyno: in Pactsworn Pathclearer his normal attacks are electro and, with his passive, add 150 % of
// Elemental Mastery; outside it they are physical.
constexpr CardHitDef pathclearerHit(double S::*ratio, bool ignorereaction) {
  return {.terms = {atk(ratio), em(150.0).onlyIf(&S::cynoauthorityOn)},
          .ignorereaction = ignorereaction};
}
constexpr CardHitDef kCynoPathclearer[] = {
    pathclearerHit(&S::hit1DMG, false), pathclearerHit(&S::hit2DMG, true),
    pathclearerHit(&S::hit3DMG, true),  pathclearerHit(&S::hit4DMG, false),
    pathclearerHit(&S::hit4DMG, true),  pathclearerHit(&S::hit5DMG, true)};
constexpr CardHitDef kCynoPlain[] = {{.terms = {atk(&S::hit1DMG)}, .ignorereaction = true},
                                     {.terms = {atk(&S::hit2DMG)}, .ignorereaction = true},
                                     {.terms = {atk(&S::hit3DMG)}, .ignorereaction = true},
                                     {.terms = {atk(&S::hit3DMG)}, .ignorereaction = true},
                                     {.terms = {atk(&S::hit4DMG)}, .ignorereaction = true}};
constexpr CardRowDef kCynoInBurst[] = {loopRow(perLoopTitle(), kCynoPathclearer, electro, normal)};
constexpr CardRowDef kCynoOutsideBurst[] = {loopRow(perLoopTitle(), kCynoPlain, physical, normal)};

// nilou: the bloom multiplier of a Bountiful Core in percent.
double bountifulCorePercent(const S& s) {
  return 400 * buildcalc::bountifulCoreMultiplier(s);
}
constexpr Title kBloomTitle{label("Bountiful Cores Bloom"),
                            text(":("),
                            number(bountifulCorePercent, NumberFormat::oneDecimal),
                            text("%) "),
                            label("DMG"),
                            text(":"),
                            number(&S::bountifulcoreDMG, NumberFormat::oneDecimal)};
// Without a Nahida's second constellation a bloom cannot be critical: the title carries the figure.
constexpr CardRowDef kNilouBloom[] = {drawnRow(kBloomTitle, {colourBar(800, 0xFF4CAF50)})};
// With it, a bloom scores critical hits at 20 % rate and 100 % damage: factors 1.2 and 2.0.
constexpr CardRowDef kNilouCriticalBloom[] = {
    drawnRow(kBloomTitle, {shadeBar(800, crit), shadeBar(480, expected), shadeBar(400, nonCrit)},
             dendro)
        .withFigures({&S::bountifulcoreDMG, [](const S& s) { return s.bountifulcoreDMG * 1.2; },
                      [](const S& s) { return s.bountifulcoreDMG * 2.0; }})};

// nahida: the Illusory Heart bonus of one or two pyro allies, and the mastery bonus and critical
// rate of Awakening Elucidated above 200 Elemental Mastery.
constexpr CardRowDef kNahida[] = {
    hitRow({label("Tri-Karma Purification DMG")},
           {atk(&S::nahidaTriKarmaPurificationATKDMG), em(&S::nahidaTriKarmaPurificationEMDMG)},
           dendro, skill)
        .withExtra({buildcalc::nahidaIllusoryHeartBonus, buildcalc::nahidaAwakeningBonus})
        .withCritRate(buildcalc::nahidaAwakeningCritRate),
};

// keqing: Starward Sword's first strike, eight consecutive slashes and the last strike.
constexpr CardHitDef slash(double S::*ratio, bool ignorereaction) {
  return {.terms = {atk(ratio)}, .ignorereaction = ignorereaction};
}
constexpr double S::*kConsecutive = &S::keqingStarwardSwordConsecutiveSlashDMG;
constexpr CardHitDef kStarwardSword[] = {slash(&S::keqingStarwardSwordFirstAttackDMG, false),
                                         slash(kConsecutive, true),
                                         slash(kConsecutive, true),
                                         slash(kConsecutive, false),
                                         slash(kConsecutive, true),
                                         slash(kConsecutive, true),
                                         slash(kConsecutive, false),
                                         slash(kConsecutive, true),
                                         slash(kConsecutive, true),
                                         slash(&S::keqingStarwardSwordLastAttackDMG, false)};
constexpr CardRowDef kKeqing[] = {
    hitRow(valueTitled("Stellar Restoration Slashing DMG", &S::keqingStellarRestorationSlashingDMG),
           {atk(&S::keqingStellarRestorationSlashingDMG)}, electro, skill),
    loopRow(colonTitle("Starward Sword whole DMG"), kStarwardSword, electro, burst),
};

constexpr CardRowDef kFischl[] = {
    hitRow(valueTitled("Oz’s ATK DMG", &S::fischlOzsATKDMG), {atk(&S::fischlOzsATKDMG)}, electro,
           skill),
};

constexpr CardRowDef kWandererKuugo[] = {
    hitRow({label("Kuugo: Fushoudan 1-Hit DMG"), text(":("), number(&S::wandererFushoudanDMG),
            text("%"), label("1-Hit Damage"), text(")")},
           {atk([](const S& s) { return buildcalc::wandererFushoudanRatio(s, s.hit1DMG); })}, anemo,
           normal),
};

constexpr CardRowDef kAlhaitham[] = {
    hitRow({label("Universality: An Elaboration on Form Rush DMG"), text(":("),
            number(&S::alhaithamAnElaborationOnFormRushATKDMG), text("%ATK + "),
            number(&S::alhaithamAnElaborationOnFormRushEMDMG), text("%EM)")},
           {atk(&S::alhaithamAnElaborationOnFormRushATKDMG),
            em(&S::alhaithamAnElaborationOnFormRushEMDMG)},
           dendro, skill),
    hitRow({label("Particular Field: Fetters of Phenomena Single Instance DMG"), text(":("),
            number(&S::alhaithamFettersOfPhenomenaInstanceATKDMG), text("%ATK + "),
            number(&S::alhaithamFettersOfPhenomenaInstanceEMDMG), text("%)")},
           {atk(&S::alhaithamFettersOfPhenomenaInstanceATKDMG),
            em(&S::alhaithamFettersOfPhenomenaInstanceEMDMG)},
           dendro, burst)
        .withExtra({&buildcalc::alhaithamMysteriesBonus}),
};

constexpr CardRowDef kWandererKyougen[] = {
    hitRow(valueTitled("Kyougen: Five Ceremonial Plays DMG", &S::wandererFiveCeremonialPlaysDMG,
                       {.ending = "% ×5)"}),
           {atk(&S::wandererFiveCeremonialPlaysDMG)}, anemo, burst)
        .withExtra({&buildcalc::wandererC2BurstBonus}),
};

constexpr CardRowDef kDehya[] = {
    hitRow(
        {label("Molten Inferno:Field DMG"), text(":("), number(&S::dehyaFieldATKDMG),
         text("%ATK + "), number(&S::dehyaFieldHPBonus), text("%HP)")},
        {atk(&S::dehyaFieldATKDMG), hp(&S::dehyaFieldHPBonus), hp(3.6).orZeroUnless(&S::dehyac1On)},
        pyro, skill)
        .withExtra({&buildcalc::dehyaC2Bonus}),
    hitRow({label("The Lioness' Bite: Flame-Mane's Fist DMG"), text(":("),
            number(&S::dehyaFlameManesFistATKDMG), text("%ATK + "),
            number(&S::dehyaFlameManesFistHPBonus), text("%HP)")},
           {atk(&S::dehyaFlameManesFistATKDMG), hp(&S::dehyaFlameManesFistHPBonus),
            hp(6).orZeroUnless(&S::dehyac1On)},
           pyro, burst)
        .withCritRate(&buildcalc::dehyaC6CritRate)
        .withCritDamage(&buildcalc::dehyaC6CritDamage),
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
