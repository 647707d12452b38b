// The "Elemental Skill Panel" blocks, in panel order.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/attacks_tighnari_to_dehya.h"
#include "screen/layout/damage/elemental_row_parts.h"
#include "screen/layout/damage/elemental_tables.h"

namespace lumvarro::layout::elemental {
namespace skill_rows {

using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

constexpr TitleForm kTwoDecimals{.format = NumberFormat::twoDecimalsPlain};

constexpr DamageRowDef kGanyu[] = {
    hpLine({label("Trail of the Qilin HP"), text(":("),
            number(&S::ganyuQilinHP, NumberFormat::oneDecimal), text(")")},
           &S::ganyuQilinHP),
    atkRow(header, titled("Trail of the Qilin DMG"), &S::ganyuTrailOfTheQilinDMG, cryo, skill),
    melt(1.5),
};

constexpr DamageRowDef kAyaka[] = {
    atkRow(header, titled("Hyouka"), &S::ayakaHyoukaDMG, cryo, skill),
    melt(1.5),
};

// Yoimiya's normal attacks under Niwabi Fire-Dance: each hit's ratio times the skill's bonus t.
constexpr Title teikaTitle(std::string_view key, double S::*hitRatio, std::string_view ending) {
  return {
      label(key),  text(":("), number(hitRatio), text("%*"), number(&S::yoimiyaTeikaFireDanceBonus),
      text(ending)};
}

// The string: 1-Hit twice, 2-Hit, 3-Hit, 4-Hit twice, 5-Hit; the vaporized string reacts on the
// first, fourth and seventh hit.
constexpr Number kVaporized = [](const S& s) { return 1.5 * s.vaporizebonus / 100; };
constexpr HitRef kTeikaString[] = {hit("1-Hit Damage"), hit("1-Hit Damage"), hit("2-Hit Damage"),
                                   hit("3-Hit Damage"), hit("4-Hit Damage"), hit("4-Hit Damage"),
                                   hit("5-Hit Damage")};
constexpr HitRef kTeikaStringVaporized[] = {
    {.row = "1-Hit Damage", .multiplier = kVaporized}, hit("1-Hit Damage"), hit("2-Hit Damage"),
    {.row = "3-Hit Damage", .multiplier = kVaporized}, hit("4-Hit Damage"), hit("4-Hit Damage"),
    {.row = "5-Hit Damage", .multiplier = kVaporized}};

constexpr DamageRowDef kYoimiya[] = {
    summed(header, perLoopTitle("Teika Fire Dance"), kTeikaString, pyro, normal),
    summed(inGroup, {label("Vaporize"), text(":147Type")}, kTeikaStringVaporized, pyro, normal)
        .titleInRed(900),
    attackRow(inGroup, teikaTitle("1-Hit Damage", &S::hit1DMG, "% ×2)"),
              attacks::yoimiya::kTeika1Hit),
    attackRow(inGroup, teikaTitle("2-Hit Damage", &S::hit2DMG, "%)"), attacks::yoimiya::kTeika2Hit),
    attackRow(inGroup, teikaTitle("3-Hit Damage", &S::hit3DMG, "%)"), attacks::yoimiya::kTeika3Hit),
    attackRow(inGroup, teikaTitle("4-Hit Damage", &S::hit4DMG, "% ×2)"),
              attacks::yoimiya::kTeika4Hit),
    attackRow(inGroup, teikaTitle("5-Hit Damage", &S::hit5DMG, "%)"), attacks::yoimiya::kTeika5Hit),
};

constexpr DamageRowDef kRaiden[] = {
    atkRow(row, titled("Transcendence: Baleful Omen"), &S::raidentranscendence, electro, skill),
    atkRow(row, titled("Transcendence: Baleful Omen Coordinated Atk"), &S::raidentranscendenceco,
           electro, skill),
};

constexpr DamageRowDef kHutao[] = {
    damageRow(row, titled("Blood Blossom DMG"),
              {atk(&S::hutaoBloodBlossomDMG), hp(10).orZeroUnless(&S::hutaoc2On)}, pyro, skill),
};

constexpr Number kEulaC4 = &buildcalc::eulaC4Bonus;

// Roiling Rime is a Lightfall Sword of half the base: a physical burst hit.
constexpr DamageRowDef kEula[] = {
    atkRow(header, titled("IceTide Vortex(press)"), &S::eulaIcetideVortexPressDMG, cryo, skill),
    atkRow(inGroup, titled("IceTide Vortex(hold)"), &S::eulaIcetideVortexHoldDMG, cryo, skill),
    atkRow(inGroup, titled("Icewhirl Brand"), &S::eulaIcewhirlBrandDMG, cryo, skill),
    atkRow(
        row, titled("Roiling Rime", kTwoDecimals),
        [](const S& s) { return s.eulaLightfallSwordBaseDMG / 2; }, physical, burst)
        .withExtra({kEulaC4}),
};

constexpr DamageRowDef kItto[] = {
    atkRow(row, titled("Masatsu Zetsugi: Akaushi Burst DMG"), &S::ittoAkaushiBurstDMG, geo, skill),
    hpLine({label("Masatsu Zetsugi: Akaushi Burst HP"), text(":("),
            number(&S::hptotal, NumberFormat::oneDecimal), text(")")},
           &S::hptotal),
};

constexpr DamageRowDef kXiao[] = {
    attackRow(row, attacks::xiao::kLemniscaticWindCycling, kTwoDecimals),
};

// Stone Stele and its resonance add Zhongli's skill share of max HP.
constexpr DamageRowDef kZhongli[] = {
    damageRow(row, titled("Stone Stele Press DMG"),
              {atk(&S::zhongliStoneStelePressDMG), hp(&S::zhongliSkillHPratio)}, geo, skill),
    damageRow(row, titled("Stone Stele Hold DMG"),
              {atk(&S::zhongliStoneSteleHoldDMG), hp(&S::zhongliSkillHPratio)}, geo, skill),
    damageRow(row, titled("Resonance DMG"),
              {atk(&S::zhongliResonanceDMG), hp(&S::zhongliSkillHPratio)}, geo, skill),
    barRow({label("Jade Shield Absorption"), text(":("),
            number(&S::zhongliShieldHP, NumberFormat::oneDecimal), text(")")},
           &S::zhongliShieldHP, swatchPaint(material::Swatch::grey, 900)),
};

constexpr DamageRowDef kYae[] = {
    attackRow(row, attacks::yae::kSesshouSakura),
};

// Shunsuiken slashes (normal attacks), as the engine declares them.
constexpr Number kAyatoC1 = &buildcalc::ayatoC1Bonus;
constexpr DamageRowDef kAyato[] = {
    attackRow(header, attacks::ayato::kShunsuiken1Hit),
    vaporize(2),
    attackRow(header, attacks::ayato::kShunsuiken2Hit),
    vaporize(2),
    attackRow(header, attacks::ayato::kShunsuiken3Hit),
    vaporize(2),
    atkRow(header, fixedTitle("Shunsuiken Extra Damage", ":(450% × 2)"), 450, hydro, normal)
        .withExtra({kAyatoC1})
        .shownWhen(&S::ayatoc6On),
    vaporize(2, inGroup, &S::ayatoc6On),
    atkRow(header, titled("WaterIllusion Damage"), &S::ayatoWaterIllusionDMG, hydro, skill),
    vaporize(2),
};

constexpr DamageRowDef kXiangling[] = {
    atkRow(header, titled("Guoba Attack Damage"), &S::xianglingGuobaAttackDMG, pyro, skill),
    vaporize(1.5),
};

// The fourth constellation deals half again; the title keeps the talent value.
template <auto kRatio>
constexpr Number kRainscreen = [](const S& s) { return s.*kRatio * (s.xingqiuc4On ? 1.5 : 1.0); };
constexpr DamageRowDef kXingqiu[] = {
    atkRow(
        header,
        valueTitled("Guhua Sword:Fatal Rainscreen 1hit Damage", &S::xingqiuFatalRainscreen1hitDMG),
        kRainscreen<&S::xingqiuFatalRainscreen1hitDMG>, hydro, skill),
    vaporize(2),
    atkRow(
        header,
        valueTitled("Guhua Sword:Fatal Rainscreen 2hit Damage", &S::xingqiuFatalRainscreen2hitDMG),
        kRainscreen<&S::xingqiuFatalRainscreen2hitDMG>, hydro, skill),
    vaporize(2),
};

constexpr DamageRowDef kYelan[] = {
    attackRow(header, attacks::yelan::kLingeringLifeline),
    vaporize(2),
};

constexpr HitRef kRagingTideString[] = {hit("1-Hit Damage"), hit("2-Hit Damage"),
                                        hit("3-Hit Damage"), hit("4-Hit Damage"),
                                        hit("5-Hit Damage"), hit("6-Hit Damage")};
constexpr DamageRowDef kTartaglia[] = {
    summed(header, perLoopTitle("Raging Tide Normal Attack Damage"), kRagingTideString, hydro,
           normal),
    atkRow(inGroup, titled("Raging Tide Stance Change Damage"),
           &S::tartagliaRagingTideStanceChangeDMG, hydro, skill),
    atkRow(inGroup, titled("1-Hit Damage"), &S::tartagliaRagingTide1hitDMG, hydro, normal),
    atkRow(inGroup, titled("2-Hit Damage"), &S::tartagliaRagingTide2hitDMG, hydro, normal),
    atkRow(inGroup, titled("3-Hit Damage"), &S::tartagliaRagingTide3hitDMG, hydro, normal),
    atkRow(inGroup, titled("4-Hit Damage"), &S::tartagliaRagingTide4hitDMG, hydro, normal),
    atkRow(inGroup, titled("5-Hit Damage"), &S::tartagliaRagingTide5hitDMG, hydro, normal),
    atkRow(inGroup, titled("6-Hit Damage"), &S::tartagliaRagingTide6hitDMG, hydro, normal),
    atkRow(inGroup, titled("Charged Attack Damage"), &S::tartagliaRagingTideChargedAttackDMG, hydro,
           charged),
    atkRow(inGroup, titled("Riptide Slash Damage"), &S::tartagliaRiptideSlashDMG, hydro, skill),
};

constexpr DamageRowDef kKokomi[] = {
    damageRow(
        row, titled("Bake Kurage Damage"),
        {atk(&S::kokomiKurageDMG),
         hp(&S::kokomiNereidsAscensionKurageDMGBonus).orZeroUnless(&S::kokominereidsascensionOn)},
        hydro, skill),
    healLine({label("Bake Kurage Regeneration"), text(":("),
              number(&S::kokomiKurageHeal, NumberFormat::oneDecimal), text(")")},
             &S::kokomiKurageHeal),
};

constexpr DamageRowDef kTighnari[] = {
    atkRow(row, titled("Vijnana-Phala Mine DMG"), &S::tighnariVijnanaPhalaMineDMG, dendro, skill),
};

constexpr TitleForm kOfHP{.ending = "%HP)"};
constexpr DamageRowDef nilouRow(std::string_view key, double S::*ratio) {
  return damageRow(row, titled(key, kOfHP), {hp(ratio)}, hydro, skill);
}
constexpr DamageRowDef kNilou[] = {
    nilouRow("Dance of Haftkarsvar DMG", &S::nilouDanceOfHaftkarsvarDMG),
    nilouRow("Sword Dance 1Hit DMG", &S::nilouSwordDance1HitDMG),
    nilouRow("Whirling Steps 1Hit DMG", &S::nilouWhirlingSteps1HitDMG),
    nilouRow("Sword Dance 2Hit DMG", &S::nilouSwordDance2HitDMG),
    nilouRow("Whirling Steps 2Hit DMG", &S::nilouWhirlingSteps2HitDMG),
    nilouRow("Luminous Illusion DMG", &S::nilouLuminousIllusionDMG).withExtra({[](const S& s) {
      return s.nilouc1On ? 65.0 : 0.0;
    }}),
    nilouRow("Water Wheel DMG", &S::nilouWaterWheelDMG),
};

constexpr DamageRowDef kCyno[] = {
    atkRow(row, titled("Secret Rite: Chasmic Soulfarer DMG"), &S::cynoChasmicSoulfarerDMG, electro,
           skill)
        .shownWhen(unless(&S::cynowolfsswiftnessOn)),
    atkRow(row, titled("Mortuary Rite DMG"), &S::cynoMortuaryRiteDMG, electro, skill)
        .withExtra({[](const S& s) { return s.cynofeatherfallOn ? 35.0 : 0.0; }})
        .shownWhen(&S::cynowolfsswiftnessOn),
    damageRow(row, fixedTitle("Duststalker Bolt DMG", ":(100%)"),
              {atk(100), em(250).onlyIf(&S::cynoauthorityOn)}, electro, skill)
        .shownWhen(&S::cynofeatherfallOn),
};

// Tri-Karma Purification, as the engine declares it.
constexpr DamageRowDef triKarma(Title title, Number atkRatio, Number emRatio) {
  return attackRow(row, title, attacks::nahida::triKarma("", atkRatio, emRatio));
}
constexpr DamageRowDef kNahida[] = {
    atkRow(row, titled("All Schemes to Know Press DMG"), &S::nahidaAllSchemesToKnowPressDMG, dendro,
           skill),
    atkRow(row, titled("All Schemes to Know Hold DMG"), &S::nahidaAllSchemesToKnowHoldDMG, dendro,
           skill),
    attackRow(row,
              {label("Tri-Karma Purification DMG"), text(":("),
               number(&S::nahidaTriKarmaPurificationATKDMG), text("%ATK+"),
               number(&S::nahidaTriKarmaPurificationEMDMG), text("%EM)")},
              attacks::nahida::kTriKarmaPurification),
    triKarma(fixedTitle("Tri-Karma Purification: Karmic Oblivion DMG", ":(200%ATK+400%EM)"), 200,
             400)
        .shownWhen(&S::nahidac6On),
};

constexpr DamageRowDef kKeqing[] = {
    atkRow(row, titled("Lightning Stiletto DMG"), &S::keqingLightningStilettoDMG, electro, skill),
    attackRow(row, attacks::keqing::kStellarRestoration),
    atkRow(row, titled("Thunderclap Slash DMG"), &S::keqingThunderclapSlashDMG, electro, skill),
    atkRow(row, fixedTitle("AoE Electro DMG", ":(50%)"), 50, electro, skill)
        .shownWhen(&S::keqingc1On),
};

constexpr DamageRowDef kFischl[] = {
    attackRow(row, attacks::fischl::kOzAttack),
    atkRow(
        row, valueTitled("Oz’s Summoning DMG", &S::fischlOzsSummoningDMG),
        [](const S& s) { return s.fischlOzsSummoningDMG + (s.fischlc2On ? 200.0 : 0.0); }, electro,
        skill),
    atkRow(
        row,
        {label("Stellar Predator DMG"), text(":(152.7%"), label("Charged Aim Shoot Damage"),
         text(")")},
        [](const S& s) { return s.fischlChargedAimShootDMG * 152.7 / 100; }, electro, skill)
        .shownWhen(&S::fischlstellarpredatorOn),
    atkRow(row, fixedTitle("Undone Be Thy Sinful Hex DMG", ":(80%)"), 80, electro, skill)
        .shownWhen(&S::fischlsinfulhexOn),
    atkRow(row, fixedTitle("Oz’s Joint attack DMG", ":(30%)"), 30, electro, skill)
        .shownWhen(&S::fischlc6On),
};

// Kuugo: Fushoudan hits are the normal attacks times the skill's f; the sixth constellation adds
// 40 % of each again.
template <auto kHit>
constexpr Number kFushoudanExtra =
    [](const S& s) { return buildcalc::wandererFushoudanRatio(s, s.*kHit) * 0.4; };
constexpr Title fushoudanTitle(std::string_view key, std::string_view hitKey,
                               std::string_view ending) {
  return {label(key), text(":("),    number(&S::wandererFushoudanDMG),
          text("%"),  label(hitKey), text(ending)};
}
constexpr Title fushoudanExtraTitle(std::string_view key) {
  return {label(key), text(":(40%"), label("Base Damage"), text(")")};
}
constexpr Number kWindArrow = [](const S& s) { return s.wandererc1On ? 60.0 : 35.0; };
constexpr DamageRowDef kWanderer[] = {
    atkRow(row, titled("Hanega: Song of the Wind DMG"), &S::wandererSongOfTheWindDMG, anemo, skill),
    attackRow(row, fushoudanTitle("Kuugo: Fushoudan 1-Hit DMG", "1-Hit Damage", ")"),
              attacks::wanderer::kFushoudan1Hit),
    attackRow(row, fushoudanTitle("Kuugo: Fushoudan 2-Hit DMG", "2-Hit Damage", ")"),
              attacks::wanderer::fushoudanHit<&S::hit2DMG>("Kuugo: Fushoudan 2-Hit DMG")),
    attackRow(row, fushoudanTitle("Kuugo: Fushoudan 3-Hit DMG", "3-Hit Damage", "×2)"),
              attacks::wanderer::fushoudanHit<&S::hit3DMG>("Kuugo: Fushoudan 3-Hit DMG")),
    atkRow(row, fushoudanExtraTitle("Kuugo: Fushoudan 1-Hit additional DMG"),
           kFushoudanExtra<&S::hit1DMG>, anemo, normal)
        .shownWhen(&S::wandererc6On),
    atkRow(row, fushoudanExtraTitle("Kuugo: Fushoudan 2-Hit additional DMG"),
           kFushoudanExtra<&S::hit2DMG>, anemo, normal)
        .shownWhen(&S::wandererc6On),
    atkRow(row, fushoudanExtraTitle("Kuugo: Fushoudan 3-Hit additional DMG"),
           kFushoudanExtra<&S::hit3DMG>, anemo, normal)
        .shownWhen(&S::wandererc6On),
    atkRow(
        row,
        {label("Kuugo: Toufukai DMG"), text(":("), number(&S::wandererToufukaiDMG), text("%"),
         label("Charged Attack Damage"), text(")")},
        [](const S& s) { return s.chargedAttackDMG * s.wandererToufukaiDMG / 100; }, anemo,
        charged),
    atkRow(row,
           {label("Wind arrow DMG"), text(":("), number(kWindArrow, NumberFormat::noDecimals),
            text("% ×4)")},
           kWindArrow, anemo, other)
        .shownWhen(&S::wanderergalesOn),
};

// One Mirror Projection; the count of mirrors stands in the title only.
constexpr DamageRowDef kAlhaitham[] = {
    attackRow(row,
              {label("Universality: An Elaboration on Form Rush DMG"), text(":("),
               number(&S::alhaithamAnElaborationOnFormRushATKDMG), text("%ATK + "),
               number(&S::alhaithamAnElaborationOnFormRushEMDMG), text("%EM)")},
              attacks::alhaitham::kFormRush),
    damageRow(
        row,
        {label("Mirror Projection DMG"), text(":("), number(&S::alhaithamMirrorProjectionATKDMG),
         text("%ATK + "), number(&S::alhaithamMirrorProjectionEMDMG), text("%EM)×"),
         number([](const S& s) { return double(s.alhaithammirrorcount); },
                NumberFormat::noDecimals)},
        {atk(&S::alhaithamMirrorProjectionATKDMG), em(&S::alhaithamMirrorProjectionEMDMG)}, dendro,
        skill)
        .withExtra({&buildcalc::alhaithamMysteriesBonus})
        .shownWhen([](const S& s) { return s.alhaithammirrorcount > 0; }),
};

// Molten Inferno's hits, as the engine declares them.
constexpr DamageRowDef kDehya[] = {
    attackRow(header, attacks::dehya::kIndomitableFlame),
    vaporize(1.5),
    melt(2),
    attackRow(header, attacks::dehya::kRangingFlame),
    vaporize(1.5),
    melt(2),
    attackRow(header,
              {label("Molten Inferno:Field DMG"), text(":("), number(&S::dehyaFieldATKDMG),
               text("%ATK + "), number(&S::dehyaFieldHPBonus), text("%HP)")},
              attacks::dehya::kField),
    vaporize(1.5),
    melt(2),
};

constexpr auto kDiy = diyRows(&S::manualelementalskill, "Elemental Skill Damage", skill);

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

std::span<const DamageBlock> skillBlocks() {
  return skill_rows::kBlocks;
}

}  // namespace lumvarro::layout::elemental
