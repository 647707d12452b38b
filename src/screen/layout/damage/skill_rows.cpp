// The "Elemental Skill Panel" blocks, in panel order: each row an attack the engine declares, under
// the panel's title.

#include "engine/damage/attacks/every_character.h"
#include "screen/layout/damage/elemental_row_parts.h"
#include "screen/layout/damage/elemental_tables.h"
#include "ui/damage/loop_hits.h"

namespace lumvarro::layout::elemental {
namespace skill_rows {

using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

// Only the format is named, so the form's other members, the ending among them, keep their
// defaults.
constexpr TitleForm kTwoDecimals{.format = NumberFormat::twoDecimalsPlain};

// ganyuQilinHP is passed twice, as the title's one-decimal number and as the line's value, so both
// must name the same field. The melt line names no attack: its place right after Trail of the
// Qilin is all that ties the two together in this table.
constexpr DamageRowDef kGanyu[] = {
    hpLine({label("Trail of the Qilin HP"), text(":("),
            number(&S::ganyuQilinHP, NumberFormat::oneDecimal), text(")")},
           &S::ganyuQilinHP),
    attackRow(header, attacks::ganyu::kTrailOfTheQilin),
    melt(kCryoMelt),
};

// The same pairing as in kGanyu: the melt line has to stay behind the attack it belongs to.
constexpr DamageRowDef kAyaka[] = {
    attackRow(header, attacks::ayaka::kHyouka),
    melt(kCryoMelt),
};

// Yoimiya's normal attacks under Niwabi Fire-Dance: each hit's ratio times the skill's bonus t.
constexpr Title teikaTitle(std::string_view key, double S::*hitRatio, std::string_view ending) {
  // The ending carries the "%" of the bonus, the hit count if there is one, and the bracket that
  // closes ":(". With a ratio of 50, a bonus of 150 and the ending "% ×2)", the part after the
  // label reads ":(50%*150% ×2)", number formatting aside.
  return {
      label(key),  text(":("), number(hitRatio), text("%*"), number(&S::yoimiyaTeikaFireDanceBonus),
      text(ending)};
}

// kTeikaString feeds two summed rows, the second with the flag set and under a Vaporize title, so
// a change to that string moves both. The "×2" of the first and fourth hits is plain text in the
// ending and is not derived from the attack, so it must be kept in step with the declared hit by
// hand.
constexpr DamageRowDef kYoimiya[] = {
    summedLoop<attacks::yoimiya::kTeikaString>(header, perLoopTitle("Teika Fire Dance")),
    summedLoop<attacks::yoimiya::kTeikaString, true>(inGroup, {label("Vaporize"), text(":147Type")})
        .titleInRed(900),
    attackRow(inGroup, teikaTitle("1-Hit Damage", &S::hit1DMG, "% ×2)"),
              attacks::yoimiya::kTeika1Hit),
    attackRow(inGroup, teikaTitle("2-Hit Damage", &S::hit2DMG, "%)"), attacks::yoimiya::kTeika2Hit),
    attackRow(inGroup, teikaTitle("3-Hit Damage", &S::hit3DMG, "%)"), attacks::yoimiya::kTeika3Hit),
    attackRow(inGroup, teikaTitle("4-Hit Damage", &S::hit4DMG, "% ×2)"),
              attacks::yoimiya::kTeika4Hit),
    attackRow(inGroup, teikaTitle("5-Hit Damage", &S::hit5DMG, "%)"), attacks::yoimiya::kTeika5Hit),
};

// Neither row passes a title, so its wording has to come from the attack itself.
constexpr DamageRowDef kRaiden[] = {
    attackRow(row, attacks::raiden::kBalefulOmen),
    attackRow(row, attacks::raiden::kBalefulOmenCoordinated),
};

constexpr DamageRowDef kHutao[] = {
    attackRow(row, attacks::hutao::kBloodBlossom),
};

// The hold and Icewhirl Brand rows are inGroup and so follow the header row that opens their
// group. Roiling Rime is placed as a row instead, and its ratio is shown with two decimals.
constexpr DamageRowDef kEula[] = {
    attackRow(header, attacks::eula::kIcetideVortexPress),
    attackRow(inGroup, attacks::eula::kIcetideVortexHold),
    attackRow(inGroup, attacks::eula::kIcewhirlBrand),
    attackRow(row, attacks::eula::kRoilingRime, kTwoDecimals),
};

// The HP line has no attack behind it: it shows hptotal as it stands in the state, with no talent
// ratio applied here.
constexpr DamageRowDef kItto[] = {
    attackRow(row, attacks::itto::kAkaushiBurst),
    hpLine({label("Masatsu Zetsugi: Akaushi Burst HP"), text(":("),
            number(&S::hptotal, NumberFormat::oneDecimal), text(")")},
           &S::hptotal),
};

constexpr DamageRowDef kXiao[] = {
    attackRow(row, attacks::xiao::kLemniscaticWindCycling, kTwoDecimals),
};

// The shield is not an attack, so it is a barRow that must be given its paint, grey at shade 900.
// Title and bar both read zhongliShieldHP.
constexpr DamageRowDef kZhongli[] = {
    attackRow(row, attacks::zhongli::kStoneStelePress),
    attackRow(row, attacks::zhongli::kStoneSteleHold),
    attackRow(row, attacks::zhongli::kResonance),
    barRow({label("Jade Shield Absorption"), text(":("),
            number(&S::zhongliShieldHP, NumberFormat::oneDecimal), text(")")},
           &S::zhongliShieldHP, swatchPaint(material::Swatch::grey, 900)),
};

constexpr DamageRowDef kYae[] = {
    attackRow(row, attacks::yae::kSesshouSakura),
};

// Shunsuiken slashes (normal attacks), as the engine declares them.
constexpr DamageRowDef kAyato[] = {
    attackRow(header, attacks::ayato::kShunsuiken1Hit),
    vaporize(kHydroVaporize),
    attackRow(header, attacks::ayato::kShunsuiken2Hit),
    vaporize(kHydroVaporize),
    attackRow(header, attacks::ayato::kShunsuiken3Hit),
    vaporize(kHydroVaporize),
    attackRow(header, attacks::ayato::kShunsuikenExtra, {.ending = "% × 2)"})
        .shownWhen(&S::ayatoc6On),
    vaporize(kHydroVaporize, inGroup, &S::ayatoc6On),
    attackRow(header, attacks::ayato::kWaterIllusion),
    vaporize(kHydroVaporize),
};

// The reaction constant follows the element of the attacker: kPyroVaporize here and for kDehya,
// kHydroVaporize for kAyato, kXingqiu and kYelan.
constexpr DamageRowDef kXiangling[] = {
    attackRow(header, attacks::xiangling::kGuobaAttack),
    vaporize(kPyroVaporize),
};

// The title keeps the talent value, without the fourth constellation's share.
constexpr DamageRowDef kXingqiu[] = {
    attackRow(
        header,
        valueTitled(attacks::xingqiu::kFatalRainscreen1Hit.name, &S::xingqiuFatalRainscreen1hitDMG),
        attacks::xingqiu::kFatalRainscreen1Hit),
    vaporize(kHydroVaporize),
    attackRow(
        header,
        valueTitled(attacks::xingqiu::kFatalRainscreen2Hit.name, &S::xingqiuFatalRainscreen2hitDMG),
        attacks::xingqiu::kFatalRainscreen2Hit),
    vaporize(kHydroVaporize),
};

constexpr DamageRowDef kYelan[] = {
    attackRow(header, attacks::yelan::kLingeringLifeline),
    vaporize(kHydroVaporize),
};

namespace tartaglia = attacks::tartaglia;
// The summed row takes its figures from kRagingTideString alone. The single hits below it are
// separate attacks, so adding or removing one of those rows leaves the sum as it was.
constexpr DamageRowDef kTartaglia[] = {
    summedLoop<tartaglia::kRagingTideString>(header,
                                             perLoopTitle("Raging Tide Normal Attack Damage")),
    attackRow(inGroup, tartaglia::kRagingTideStanceChange),
    attackRow(inGroup, tartaglia::kRagingTide1Hit),
    attackRow(inGroup, tartaglia::kRagingTide2Hit),
    attackRow(inGroup, tartaglia::kRagingTide3Hit),
    attackRow(inGroup, tartaglia::kRagingTide4Hit),
    attackRow(inGroup, tartaglia::kRagingTide5Hit),
    attackRow(inGroup, tartaglia::kRagingTide6Hit),
    attackRow(inGroup, tartaglia::kRagingTideCharged),
    attackRow(inGroup, tartaglia::kRiptideSlash),
};

// The healing line names no attack; its title and its value both read kokomiKurageHeal, so a
// change of field has to be made in both places.
constexpr DamageRowDef kKokomi[] = {
    attackRow(row, attacks::kokomi::kBakeKurage),
    healLine({label("Bake Kurage Regeneration"), text(":("),
              number(&S::kokomiKurageHeal, NumberFormat::oneDecimal), text(")")},
             &S::kokomiKurageHeal),
};

constexpr DamageRowDef kTighnari[] = {
    attackRow(row, attacks::tighnari::kVijnanaPhalaMine),
};

// Replaces the default ending so that the ratio reads as a share of HP: a ratio of 12.5 would end
// in "12.5%HP)".
constexpr TitleForm kOfHP{.ending = "%HP)"};
namespace nilou = attacks::nilou;
// Each row must pass kOfHP itself; one added without it would fall back to the default ending and
// no longer say that the ratio is of HP. Sword Dance and Whirling Steps alternate, the first hit
// of both before the second hit of both.
constexpr DamageRowDef kNilou[] = {
    attackRow(row, nilou::kDanceOfHaftkarsvar, kOfHP),
    attackRow(row, nilou::kSwordDance1Hit, kOfHP),
    attackRow(row, nilou::kWhirlingSteps1Hit, kOfHP),
    attackRow(row, nilou::kSwordDance2Hit, kOfHP),
    attackRow(row, nilou::kWhirlingSteps2Hit, kOfHP),
    attackRow(row, nilou::kLuminousIllusion, kOfHP),
    attackRow(row, nilou::kWaterWheel, kOfHP),
};

// The first two rows test the same flag in opposite senses, so exactly one of them shows.
// Duststalker Bolt has a flag of its own and can stand beside either: with cynowolfsswiftnessOn
// set and cynofeatherfallOn clear, Mortuary Rite shows alone.
constexpr DamageRowDef kCyno[] = {
    attackRow(row, attacks::cyno::kChasmicSoulfarer).shownWhen(unless(&S::cynowolfsswiftnessOn)),
    attackRow(row, attacks::cyno::kMortuaryRite).shownWhen(&S::cynowolfsswiftnessOn),
    attackRow(row, attacks::cyno::kDuststalkerBolt).shownWhen(&S::cynofeatherfallOn),
};

// "<label>:(<ATK ratio>%ATK+<EM ratio>%EM)", the declared ratios of a Tri-Karma hit.
constexpr Title triKarmaTitle(const attacks::AttackDef& hit) {
  // The hit must declare its ATK term first and its EM term second, since the second ratio is read
  // by index; in the other order the percentages would stand before the wrong words. firstRatio()
  // takes no argument while the EM ratio comes from hit, so callers pass the same attack to the
  // title and to the row.
  return {label(hit.name), text(":("), firstRatio(), text("%ATK+"), number(hit.terms[1].ratio),
          text("%EM)")};
}
// The two hits with an ATK and an EM ratio name their attack twice, once for triKarmaTitle and
// once for the figures. Karmic Oblivion shows only while nahidac6On is set.
constexpr DamageRowDef kNahida[] = {
    attackRow(row, attacks::nahida::kAllSchemesPress),
    attackRow(row, attacks::nahida::kAllSchemesHold),
    attackRow(row, triKarmaTitle(attacks::nahida::kTriKarmaPurification),
              attacks::nahida::kTriKarmaPurification),
    attackRow(row, triKarmaTitle(attacks::nahida::kKarmicOblivion),
              attacks::nahida::kKarmicOblivion)
        .shownWhen(&S::nahidac6On),
};

// The first three rows carry no test; the AoE row depends on keqingc1On alone.
constexpr DamageRowDef kKeqing[] = {
    attackRow(row, attacks::keqing::kLightningStiletto),
    attackRow(row, attacks::keqing::kStellarRestoration),
    attackRow(row, attacks::keqing::kThunderclapSlash),
    attackRow(row, attacks::keqing::kAoeElectro).shownWhen(&S::keqingc1On),
};

// Oz's summoning title reads its percentage from the state, while the figures still come from the
// declared attack. The last three rows each have their own flag, so between two and five rows
// show. Stellar Predator's title gives a share of another hit, hence a second label after the "%".
constexpr DamageRowDef kFischl[] = {
    attackRow(row, attacks::fischl::kOzAttack),
    attackRow(row, valueTitled(attacks::fischl::kOzSummoning.name, &S::fischlOzsSummoningDMG),
              attacks::fischl::kOzSummoning),
    attackRow(row,
              {label(attacks::fischl::kStellarPredator.name), text(":("),
               number(attacks::fischl::kStellarPredatorShare), text("%"),
               label("Charged Aim Shoot Damage"), text(")")},
              attacks::fischl::kStellarPredator)
        .shownWhen(&S::fischlstellarpredatorOn),
    attackRow(row, attacks::fischl::kSinfulHex).shownWhen(&S::fischlsinfulhexOn),
    attackRow(row, attacks::fischl::kOzJointAttack).shownWhen(&S::fischlc6On),
};

// Kuugo: Fushoudan hits are the normal attacks times the skill's f; the sixth constellation adds
// 40 % of each again.
constexpr Title fushoudanTitle(std::string_view key, std::string_view hitKey,
                               std::string_view ending) {
  // The hit is named by a second label, and the ending closes the bracket. With fushoudan at 130,
  // the third hit's title reads ":(130%3-Hit Damage×2)" after its first label, spacing and
  // translation aside.
  return {label(key), text(":("),    number(&S::wandererFushoudanDMG),
          text("%"),  label(hitKey), text(ending)};
}
// The share is an engine constant and not a field of the state, so the three extra titles differ
// by their key alone: a share of 40 gives ":(40%Base Damage)" after it, spacing aside.
constexpr Title fushoudanExtraTitle(std::string_view key) {
  return {label(key), text(":("),           number(attacks::wanderer::kFushoudanExtraShare),
          text("%"),  label("Base Damage"), text(")")};
}
namespace wanderer = attacks::wanderer;
// Five rows carry no test, three wait for wandererc6On and one for wanderergalesOn: with the
// constellation on and the gales off, eight rows show. The "×2" and "×4" are title text, so a
// change in the number of strikes must be made here as well as in the attack.
constexpr DamageRowDef kWanderer[] = {
    attackRow(row, wanderer::kSongOfTheWind),
    attackRow(row, fushoudanTitle("Kuugo: Fushoudan 1-Hit DMG", "1-Hit Damage", ")"),
              attacks::wanderer::kFushoudan1Hit),
    attackRow(row, fushoudanTitle("Kuugo: Fushoudan 2-Hit DMG", "2-Hit Damage", ")"),
              wanderer::kFushoudan2Hit),
    attackRow(row, fushoudanTitle("Kuugo: Fushoudan 3-Hit DMG", "3-Hit Damage", "×2)"),
              wanderer::kFushoudan3Hit),
    attackRow(row, fushoudanExtraTitle(wanderer::kFushoudan1HitExtra.name),
              wanderer::kFushoudan1HitExtra)
        .shownWhen(&S::wandererc6On),
    attackRow(row, fushoudanExtraTitle(wanderer::kFushoudan2HitExtra.name),
              wanderer::kFushoudan2HitExtra)
        .shownWhen(&S::wandererc6On),
    attackRow(row, fushoudanExtraTitle(wanderer::kFushoudan3HitExtra.name),
              wanderer::kFushoudan3HitExtra)
        .shownWhen(&S::wandererc6On),
    attackRow(row,
              {label(wanderer::kToufukai.name), text(":("), number(&S::wandererToufukaiDMG),
               text("%"), label("Charged Attack Damage"), text(")")},
              wanderer::kToufukai),
    attackRow(row,
              {label(wanderer::kWindArrow.name), text(":("),
               number(wanderer::kWindArrowRatio, NumberFormat::noDecimals), text("% ×4)")},
              wanderer::kWindArrow)
        .shownWhen(&S::wanderergalesOn),
};

// One Mirror Projection; the count of mirrors stands in the title only.
constexpr DamageRowDef kAlhaitham[] = {
    attackRow(row,
              {label("Universality: An Elaboration on Form Rush DMG"), text(":("),
               number(&S::alhaithamAnElaborationOnFormRushATKDMG), text("%ATK + "),
               number(&S::alhaithamAnElaborationOnFormRushEMDMG), text("%EM)")},
              attacks::alhaitham::kFormRush),
    attackRow(row,
              {label(attacks::alhaitham::kMirrorProjection.name), text(":("),
               number(&S::alhaithamMirrorProjectionATKDMG), text("%ATK + "),
               number(&S::alhaithamMirrorProjectionEMDMG), text("%EM)×"),
               number([](const S& s) { return double(s.alhaithammirrorcount); },
                      NumberFormat::noDecimals)},
              attacks::alhaitham::kMirrorProjection)
        .shownWhen([](const S& s) { return s.alhaithammirrorcount > 0; }),
};

// Molten Inferno's hits, as the engine declares them.
constexpr DamageRowDef kDehya[] = {
    attackRow(header, attacks::dehya::kIndomitableFlame),
    vaporize(kPyroVaporize),
    melt(kPyroMelt),
    attackRow(header, attacks::dehya::kRangingFlame),
    vaporize(kPyroVaporize),
    melt(kPyroMelt),
    attackRow(header,
              {label("Molten Inferno:Field DMG"), text(":("), number(&S::dehyaFieldATKDMG),
               text("%ATK + "), number(&S::dehyaFieldHPBonus), text("%HP)")},
              attacks::dehya::kField),
    vaporize(kPyroVaporize),
    melt(kPyroMelt),
};

// These rows come ready made from diyRows, given the one declared attack, so a change to their
// layout belongs there and not in this table.
constexpr auto kDiy = diyRows(attacks::diy::kSkill);

// Ties each character key to its rows. This is the only way a table above reaches the panel: rows
// that are not listed here compile but are not returned by skillBlocks().
constexpr DamageBlock kBlocks[] = {
    {"ganyu", kGanyu},     {"ayaka", kAyaka},       {"yoimiya", kYoimiya},
    {"raiden", kRaiden},   {"hutao", kHutao},       {"eula", kEula},
    {"itto", kItto},       {"xiao", kXiao},         {"zhongli", kZhongli},
    {"yae", kYae},         {"ayato", kAyato},       {"xiangling", kXiangling},
    {"xingqiu", kXingqiu}, {"yelan", kYelan},       {"tartaglia", kTartaglia},
    {"kokomi", kKokomi},   {"tighnari", kTighnari}, {"nilou", kNilou},
    {"cyno", kCyno},       {"nahida", kNahida},     {"keqing", kKeqing},
    {"fischl", kFischl},   {"wanderer", kWanderer}, {"alhaitham", kAlhaitham},
    {"dehya", kDehya},     {"diy", kDiy},
};

}  // namespace skill_rows

// The span looks into a constexpr array with static storage, so it stays valid for the whole run
// and needs no set-up before the first call. It holds the blocks of all characters; picking one by
// its key is left to the caller.
std::span<const DamageBlock> skillBlocks() {
  return skill_rows::kBlocks;
}

}  // namespace lumvarro::layout::elemental
