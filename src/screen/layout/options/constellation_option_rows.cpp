/*
 * Describes the constellation options as a table of data: a heading and a gap, then the rows of
 * each character in turn. A chip row ties together a character key, the parts of its text, the
 * name of a handler and the BuildState member that holds its switch; drop-down, choice and slider
 * rows do the same for stack counts. Most figures in the texts are readings of the engine's own
 * constants and contributions, so a changed engine number reaches the text without an edit here.
 * The table itself draws nothing and changes no state; constellationOptionRows() hands it out.
 */
#include <array>

#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/buildcalc/talent_ranges.h"
#include "engine/damage/attacks/wanderer.h"
#include "engine/damage/attacks/yelan.h"
#include "screen/layout/options/line_readings.h"
#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace constellation_option_rows {

using S = BuildState;

// In a figured text the first % of "%1%" belongs to the placeholder and the second is printed, so
// an elemental mastery bonus, which is no percentage, has a bare "%1". One reading can fill two
// places, as in nilou's second constellation; two different figures need two figured parts, as in
// nahida's "2-1". Durations and HP limits such as "for 5s" are plain text and must be edited by
// hand. Stack rows take their upper bound from the engine constant: yelan's list ends at
// kYelanC4MostMarks, the factor that also gives her "up to" figure. Handler names are strings, so
// a misspelt one still compiles.
const std::array kConstellationOptionRows{
    heading({"Constellation"}),
    gap(),
    // ganyu
    chip("ganyu",
         {figured("Constellation1: Enemy Cryo Res -%1%",
                  whole(amountOf<buildcalc::contributions::resistance::ganyuC1>))},
         "setGanyuc1On", &S::ganyuc1On),
    // yoimiya
    chip("yoimiya",
         {figured("A Procession of Bonfires: Pyro DMG +%1%",
                  whole(amountOf<buildcalc::contributions::element::yoimiyaBonfires>))},
         "setYoimiyabonfiresOn", &S::yoimiyabonfiresOn),
    // ayaka
    chip("ayaka",
         {figured("Constellation4: Enemy DEF -%1%",
                  whole(constantOf<buildcalc::kAyakaC4DefDecrease>))},
         "setAyakac4On", &S::ayakac4On),
    chip("ayaka",
         {figured("Constellation6: Charged Atk DMG +%1%",
                  whole(amountOf<buildcalc::contributions::kind::ayakaC6>))},
         "setAyakac6On", &S::ayakac6On),
    // raiden
    chip(
        "raiden",
        {figured("Constellation2: Musou no Hitotachi and Musou Isshin ignore %1% of opponents' DEF",
                 whole(constantOf<buildcalc::kRaidenC2IgnoredDef>))},
        "setRaidenc2On", &S::raidenc2On),
    // hutao
    chip("hutao",
         {figured("Constellation2: Blood Blossom DMG +%1% Max HP",
                  whole(constantOf<buildcalc::kHutaoC2BloodBlossomHpShare>))},
         "setHutaoc2On", &S::hutaoc2On),
    chip("hutao",
         {figured("Constellation6: Crit Rate + %1%",
                  whole(amountOf<buildcalc::contributions::critrate::hutaoC6>))},
         "setHutaoc6On", &S::hutaoc6On),
    // eula
    chip("eula",
         {figured("Constellation1: Physical DMG +%1%",
                  whole(amountOf<buildcalc::contributions::element::eulaC1>))},
         "setEulac1On", &S::eulac1On),
    chip("eula",
         {figured("Constellation4: Lightfall SwordsDMG +%1% (enemy less than 50% HP)",
                  whole(constantOf<buildcalc::kEulaC4Bonus>))},
         "setEulac4On", &S::eulac4On),
    // itto
    chip("itto",
         {figured("Constellation6: Charged Attacks Crit DMG +%1%",
                  whole(constantOf<buildcalc::kIttoC6CritDamage>))},
         "setIttoc6On", &S::ittoc6On),
    // yae: the second constellation also sets the Sesshou Sakura level to 3
    chip("yae", {"Constellation2: Sesshou Sakura increased to LV2 ~ LV4, range + 60%"},
         "setYaesakuralvAndYaec2On", &S::yaec2On),
    chip("yae",
         {figured("Constellation4: When Sesshou Sakura hits, Electro DMG + %1% for 5s",
                  whole(amountOf<buildcalc::contributions::element::yaeC4>))},
         "setYaec4On", &S::yaec4On),
    chip("yae",
         {figured("Constellation6: Sesshou Sakura ignore %1% DEF",
                  whole(constantOf<buildcalc::kYaeC6IgnoredDef>))},
         "setYaec6On", &S::yaec6On),
    // ayato: the second constellation also sets the Namisen stack to 4
    chip("ayato",
         {figured("Constellation1: Shunsuiken DMG + %1% against enemies with 50%HP or less",
                  whole(constantOf<buildcalc::kAyatoC1Bonus>))},
         "setAyatoc1On", &S::ayatoc1On),
    chip("ayato",
         {figured("Constellation2: Namisen Max Stack increase to 5.Max HP +%1% when at least 3 "
                  "Namisen Stacks",
                  whole(rateOf<buildcalc::contributions::hp::ayatoC2>))},
         "setAyatonamisenstackAndAyatoc2On", &S::ayatoc2On),
    chip("ayato",
         {figured("Constellation6: 2 extra Shunsuiken, DMG based on %1% ATK",
                  whole(constantOf<buildcalc::kAyatoC6SlashShare>))},
         "setAyatoc6On", &S::ayatoc6On),
    // xiangling
    chip("xiangling",
         {figured("Constellation1: Enemies hit by Guoba Attack Pyro RES - %1% for 6s",
                  whole(amountOf<buildcalc::contributions::resistance::xianglingC1>))},
         "setXianglingc1On", &S::xianglingc1On),
    chip("xiangling",
         {figured("Constellation2: Last Normal Attack applies %1% ATK AoE Pyro DMG",
                  whole(constantOf<buildcalc::kXianglingC2ExplosionShare>))},
         "setXianglingc2On", &S::xianglingc2On),
    chip("xiangling",
         {figured("Constellation6:For the duration of Pyronado all member + %1% Pyro DMG Bonus",
                  whole(amountOf<buildcalc::contributions::element::xianglingC6>))},
         "setXianglingc6On", &S::xianglingc6On),
    // xingqiu
    chip("xingqiu",
         {figured("Constellation2: sword rain - %1% Hydro RES for 4s",
                  whole(amountOf<buildcalc::contributions::resistance::xingqiuC2>))},
         "setXingqiuc2On", &S::xingqiuc2On),
    chip("xingqiu",
         {figured("Constellation4:For the duration of Guhua Sword:Raincutter, Guhua Sword:Fatal "
                  "Rainscreen DMG + %1%",
                  whole(constantOf<buildcalc::kXingqiuC4RainscreenBonus>))},
         "setXingqiuc4On", &S::xingqiuc4On),
    // yelan
    chip("yelan",
         {figured("Constellation2: Exquisite Throw fire an additional water arrow with %1% Max HP "
                  "DMG",
                  whole(constantOf<buildcalc::kYelanC2ArrowHpShare>))},
         "setYelanc2On", &S::yelanc2On),
    chip("yelan",
         {figured("Constellation4: Every enemy marked by Lingering Lifeline + %1% HP.",
                  whole(constantOf<buildcalc::kYelanC4HpPerMark>)),
          figured(" up to %1%",
                  whole(constantOf<buildcalc::kYelanC4HpPerMark * buildcalc::kYelanC4MostMarks>))},
         "setYelanc4On", &S::yelanc4On),
    dropDown("yelan", {"Constellation4 Stack"}, "setYelanc4stack", &S::yelanc4stack,
             {1, buildcalc::kYelanC4MostMarks}),
    chip("yelan",
         {figured("Constellation6: Mastermind state make Yelan's Normal Attacks be special "
                  "Breakthrough Barb with %1% normal Breakthrough Barb DMG",
                  whole(constantOf<attacks::yelan::kSpecialBreakthroughBarbShare>))},
         "setYelanc6On", &S::yelanc6On),
    // kokomi
    chip("kokomi",
         {figured("Constellation1: During Nereid's Ascension final Normal Attack will unleash a "
                  "swimming fish as Hydro DMG with %1% of Max HP",
                  whole(constantOf<buildcalc::kKokomiC1FishHpShare>))},
         "setKokomic1On", &S::kokomic1On),
    chip("kokomi",
         {"Constellation2: Gains Healing Bonuses when Healing character with 50% or less HP"},
         "setKokomic2On", &S::kokomic2On),
    chip("kokomi",
         {figured("Constellation6: After heal character with 80% or less HP by Nereid's Ascension "
                  "Normal and Charged Attack, Hydro DMG Bonus + %1%",
                  whole(amountOf<buildcalc::contributions::element::kokomiC6>))},
         "setKokomic6On", &S::kokomic6On),
    // tighnari
    chip("tighnari",
         {figured("Constellation1: Tighnari's Charged Attack Crit Rate + %1%",
                  whole(constantOf<buildcalc::kTighnariC1CritRate>))},
         "setTighnaric1On", &S::tighnaric1On),
    chip("tighnari",
         {figured("Constellation2: When there are Enemies in Vijnana-Khanda Field +%1% Dendro DMG "
                  "Bonus for 6s",
                  whole(amountOf<buildcalc::contributions::element::tighnariC2>))},
         "setTighnaric2On", &S::tighnaric2On),
    chip("tighnari",
         {figured("Constellation4-1: When Fashioner's Tanglevine Shaft unleashed, all members EM + "
                  "%1 for 8s",
                  whole(amountOf<buildcalc::contributions::em::tighnariC4One>))},
         "setTighnaric4On1", &S::tighnaric4On1),
    chip("tighnari",
         {figured("Constellation4-2: When Tanglevine Shaft triggers Burning,Bloom,Aggravate or "
                  "spread reaction, EM + %1 and refresh buff duration",
                  whole(amountOf<buildcalc::contributions::em::tighnariC4Two>))},
         "setTighnaric4On2", &S::tighnaric4On2),
    chip("tighnari",
         {figured("Constellation6: Wreath Arrow charing time - 0.9s & produce additional "
                  "Clusterbloom Arrow with %1% ATK DMG",
                  whole(constantOf<buildcalc::kTighnariC6ArrowShare>))},
         "setTighnaric6On", &S::tighnaric6On),
    // nilou
    chip("nilou",
         {figured("Constellation1: Luminous Illusion DMG + %1%",
                  whole(constantOf<buildcalc::kNilouC1Bonus>))},
         "setNilouc1On", &S::nilouc1On),
    chip("nilou",
         {figured("Constellation2: Hydro res - %1% & Dendro res - %1%",
                  whole(amountOf<buildcalc::contributions::resistance::nilouC2>))},
         "setNilouc2On", &S::nilouc2On),
    chip("nilou",
         {figured("Constellation4: Dance of Abzendegi DMG +%1%",
                  whole(constantOf<buildcalc::kNilouC4Bonus>))},
         "setNilouc4On", &S::nilouc4On),
    chip("nilou",
         {"Constellation", "6: ", "Crit Rate", " +",
          oneDecimal(buildcalc::contributions::critrate::nilouC6.amount), "% & ", "Crit Damage",
          " +", oneDecimal(buildcalc::contributions::critdmg::nilouC6.amount), "%"},
         "setNilouc6On", &S::nilouc6On),
    // cyno: the stack is stored whether or not its chip is on
    chip("cyno",
         {"Constellation", "2:", "Electro Damage", " + ",
          whole(buildcalc::contributions::element::cynoC2.amount), "%"},
         "setCynoc2On", &S::cynoc2On),
    choices("cyno", "chooseCynoc2stack", &S::cynoc2stack, {1, buildcalc::kCynoC2MostStacks}),
    // nahida: the two second-constellation chips cross over ("2-1" shows and sets
    // nahidaconstellation2On2, "2-2" nahidaconstellation2On1), as the team buffs do
    chip("nahida",
         {figured("Constellation2-1: Burning,Bloom,Hyperbloom,Burgeon Reaction DMG can score CRIT "
                  "Hits by %1%CR",
                  whole(constantOf<buildcalc::kNahidaC2ReactionCritRate>)),
          figured(",%1%CD", whole(constantOf<buildcalc::kNahidaC2ReactionCritDmg>))},
         "setNahidaconstellation2On2Option2", &S::nahidaconstellation2On2),
    chip("nahida",
         {figured("Constellation2-2: Enemy affected by Quicken,Aggravate,Spread,DEF -%1%",
                  whole(constantOf<buildcalc::kNahidaC2DefDecrease>))},
         "setNahidaconstellation2On1Option2", &S::nahidaconstellation2On1),
    chip("nahida", {"Constellation4: Nahida’s EM +", noDecimals([](const S& s) {
                      // This bonus is worked out from the build state, so the row holds a function
                      // and not a finished number. The cast makes the reading a double whatever
                      // numeric type the amount has. Elemental mastery is a flat value, so no "%"
                      // part follows it. The text before it has a curly apostrophe, unlike
                      // "Yelan's" further up, so a search with the straight one misses it.
                      return static_cast<double>(buildcalc::contributions::em::nahidaC4.amount(s));
                    })},
         "setNahidac4On", &S::nahidac4On),
    dropDown("nahida", {"Seeds of Skandha count", ":"}, "setNahidaskandhacount",
             &S::nahidaskandhacount, {1, buildcalc::kNahidaC4MostSkandhaSeeds}),
    chip("nahida",
         {"Constellation6: Normal or Charged Attacks unleash Tri-Karma Purification: Karmic "
          "Oblivion"},
         "setNahidac6On", &S::nahidac6On),
    // keqing
    chip("keqing",
         {figured("Constellation1: Stellar Restoration cause %1% ATK AoE Electro DMG",
                  whole(constantOf<buildcalc::kKeqingC1BlinkShare>))},
         "setKeqingc1On", &S::keqingc1On),
    chip("keqing",
         {"Constellation", "4: ", "ATK", " +",
          whole(rateOf<buildcalc::contributions::atk::keqingC4>), "%"},
         "setKeqingc4On", &S::keqingc4On),
    chip("keqing",
         {"Constellation", "6: ", "Electro Damage", " +",
          noDecimals(buildcalc::contributions::element::keqingC6.amount), "%"},
         "setKeqingc6On", &S::keqingc6On),
    choices("keqing", "chooseKeqingc6stack", &S::keqingc6stack,
            {1, buildcalc::kKeqingC6MostStacks}),
    // fischl: shown at every constellation level
    chip("fischl",
         {figured("Constellation1: Raven eyes joint attack with %1% ATK",
                  whole(constantOf<buildcalc::kFischlC1RavenShare>))},
         "setFischlc1On", &S::fischlc1On),
    chip("fischl",
         {figured("Constellation2: Additional Oz’s Summoning DMG with %1% ATK",
                  whole(constantOf<buildcalc::kFischlC2SummoningShare>))},
         "setFischlc2On", &S::fischlc2On),
    chip("fischl",
         {figured("Constellation4: Additional Midnight Phantasmagoria DMG with %1% ATK",
                  whole(constantOf<buildcalc::kFischlC4BurstHitShare>))},
         "setFischlc4On", &S::fischlc4On),
    chip("fischl",
         {figured("Constellation6: Oz’s Joint attack with %1% ATK",
                  whole(constantOf<buildcalc::kFischlC6JointAttackShare>))},
         "setFischlc6On", &S::fischlc6On),
    // wanderer
    chip("wanderer",
         {figured("Constellation1: Wind Arrow cause additional damage with %1% ATK",
                  whole(constantOf<buildcalc::kWandererC1ArrowBonus>))},
         "setWandererc1On", &S::wandererc1On),
    chip("wanderer",
         {"Constellation2: Kyougen: Five Ceremonial Plays DMG +",
          noDecimals(buildcalc::wandererC2BonusOfStacks), "%"},
         "setWandererc2On", &S::wandererc2On),
    stackSlider("wanderer", "Stack", "setWandererc2stack", &S::wandererc2stack),
    chip("wanderer",
         {figured("Constellation6: Kuugo: Fushoudan cause additional DMG with %1% ATK",
                  whole(constantOf<attacks::wanderer::kFushoudanExtraShare>))},
         "setWandererc6On", &S::wandererc6On),
    // alhaitham
    chip("alhaitham",
         {"Constellation", "2: ", "EM", "+", whole([](const S& s) {
            // As with nahida's fourth constellation, the amount is asked of the state handed in
            // and converted to double; the lambda captures nothing, so the table keeps no state of
            // its own. The result is flat elemental mastery and the text ends with it, while the
            // Dendro bonus two rows down is a percentage, passes its amount function directly and
            // adds a "%" part.
            return static_cast<double>(buildcalc::contributions::em::alhaithamC2.amount(s));
          })},
         "setAlhaithamc2On", &S::alhaithamc2On),
    choices("alhaitham", "chooseAlhaithamc2stack", &S::alhaithamc2stack,
            {1, buildcalc::kAlhaithamC2MostStacks}),
    chip("alhaitham",
         {"Constellation", "4: ", "Dendro DMG", "+",
          whole(buildcalc::contributions::element::alhaithamC4.amount), "%"},
         "setAlhaithamc4On", &S::alhaithamc4On),
    choices("alhaitham", "chooseAlhaithamc4stack", &S::alhaithamc4stack,
            {1, buildcalc::kAlhaithamC4MostStacks}),
    chip("alhaitham",
         {"Constellation", "6: ", "Crit Rate", " +",
          whole(amountOf<buildcalc::contributions::critrate::alhaithamC6>), "% & ", "Crit Damage",
          " +", whole(amountOf<buildcalc::contributions::critdmg::alhaithamC6>), "%"},
         "setAlhaithamc6On", &S::alhaithamc6On),
    // dehya: "The Lioness' Bite" and "Crit Rate" follow each other with nothing between them
    chip("dehya",
         {"Constellation", "1: ", "HP", " +", whole(rateOf<buildcalc::contributions::hp::dehyaC1>),
          "% & ",
          figured("Molten Inferno DMG +%1% of Max HP",
                  plain(constantOf<buildcalc::kDehyaC1MoltenInfernoHpShare>)),
          " & ",
          figured("The Lioness' Bite DMG +%1% of Max HP",
                  whole(constantOf<buildcalc::kDehyaC1LionessBiteHpShare>))},
         "setDehyac1On", &S::dehyac1On),
    chip("dehya",
         {"Constellation", "2: ", "Molten Inferno:Field DMG", " +",
          whole(constantOf<buildcalc::kDehyaC2Bonus>), "%"},
         "setDehyac2On", &S::dehyac2On),
    chip("dehya",
         {"Constellation", "6: ", "The Lioness' Bite", "Crit Rate", " +",
          whole(constantOf<buildcalc::kDehyaC6CritRate>), "% & ", "Crit Damage", " +",
          whole(buildcalc::dehyaC6CritDamageOfStacks), "%"},
         "setDehyac6On", &S::dehyac6On),
    choices("dehya", "chooseDehyac6stack", &S::dehyac6stack, {1, buildcalc::kDehyaC6MostStacks}),
};

}  // namespace constellation_option_rows

// The span is a view of the table, not a copy: it stays valid while the program runs, and its
// length follows the table when rows are added or removed. Rows come in table order, heading
// first, and the const element type keeps callers from changing them. The table is const and not
// constexpr, so nothing here promises that it is built before the static objects of other source
// files; call this from code that runs after start-up, not from their initialisers.
std::span<const OptionRow> constellationOptionRows() {
  return constellation_option_rows::kConstellationOptionRows;
}

}  // namespace lumvarro::options
