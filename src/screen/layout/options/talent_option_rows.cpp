/*
 * Builds the option rows for the characters' own talents as one constant table and hands it out as
 * a span. A typical row joins label pieces, a handler name and a pointer to the BuildState member
 * it shows. Many numbers in the labels are readings: functions that take the build state and fetch
 * a figure from an engine function, an engine constant or a state field, so they follow the state
 * at the time they are called. Two reaction rows depend on an element and are guarded by
 * predicates, while the talent rows carry a character key. Nothing here writes to the state.
 */
#include <array>

#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/fischl.h"
#include "engine/tables/characters.h"
#include "screen/layout/options/line_readings.h"
#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace talent_option_rows {

using S = BuildState;
using T = TextControllers;

// Gives true for "diy" whatever element is asked for, so a build with that character passes both
// the electro and the dendro test. For other characters the table row decides: one whose element
// is "electro" passes electroOrDiy and fails dendroOrDiy. The lookup result is tested before it is
// dereferenced, so a character without a row gives false instead of a null access; keep that test
// to the left of the comparison. The element is compared as exact text, so the argument must be
// spelled as it is in the character table.
bool elementIs(const BuildState& s, std::string_view element) {
  const CharacterRow* row = findCharacter(s.character);
  return s.character == "diy" || (row && row->element == element);
}
// Fixes the element so that the test takes the build state alone, the form in which its address is
// passed to when() for the "Aggravate On" chip. It governs the row only: aggravateOn is neither
// read nor cleared here, so the flag can still be set after a change to a character whose row is
// left out.
bool electroOrDiy(const BuildState& s) {
  return elementIs(s, "electro");
}
// The counterpart for the "Spread On" chip. The two predicates are independent, so "diy" gets both
// reaction chips, a dendro character gets just this one, and a character of a third element gets
// neither.
bool dendroOrDiy(const BuildState& s) {
  return elementIs(s, "dendro");
}

// Passes the whole state to the engine, so the label prints the engine's own result and no formula
// is repeated here. The wrapper does not look at niloudreamydanceOn; whatever the figure depends
// on is decided inside the engine call. The chip shows it with one decimal.
double bountifulCoresBonus(const BuildState& s) {
  return buildcalc::nilouBountifulCoresBonus(s);
}
// First of two figures in the "Awakening Elucidated" label, shown without decimals. The rounding
// belongs to the label's noDecimals reading, so this function must go on returning the full value.
double awakeningDMGBonus(const BuildState& s) {
  return buildcalc::nahidaAwakeningBonus(s);
}
// Second figure of the same label, shown with one decimal where the DMG bonus has none. The two
// are separate engine calls on the same state, so a change to one passive's formula has to be
// checked against both readings.
double awakeningCritRate(const BuildState& s) {
  return buildcalc::nahidaAwakeningCritRate(s);
}

// Yelan's "Turn Control" at a number of elemental types, and "Adapt With Ease" at its longest.
template <int Types>
double yelanTurnControlAt(const BuildState&) {
  // The count is a template argument because a reading receives nothing but the state, which is
  // left unnamed here as it plays no part. Each count thus becomes a function of its own whose
  // address can be taken: whole(&yelanTurnControlAt<3>) gives the figure for 3 types even while
  // yelanpartytypes holds 1. The "Turn Control" label uses the counts 1 to 4 side by side, so it
  // lists the possible bonuses and does not point out the current one.
  return buildcalc::yelanTurnControlPercentAt(Types);
}
// Ignores the state and puts the longest duration through the engine's bonus function, so the "up
// to" figure follows both the duration constant and the formula if either changes. It is the
// ceiling quoted in the chip's text; the current bonus is a different value, s.yelanadaptDMGbonus,
// which the slider below that chip reads.
double yelanAdaptLongestBonus(const BuildState&) {
  return buildcalc::yelanAdaptBonusAt(buildcalc::kYelanAdaptLongestSeconds);
}

// The element type is deduced, so every builder used here must return the same row type. Member
// pointers are checked by the compiler but handler names are plain strings: a misspelt one still
// builds, so rename it together with its handler. Where two chips show one member, as with
// zhonglieOn and kokominereidsascensionOn, their handler names differ by an Option suffix and must
// stay distinct. In figured() texts %1 marks the place of the reading, and a percent sign after it
// is literal, so a reading of 20 in "+%1%" gives "+20%". Figures typed into a text, such as "50%"
// or "10s", follow no engine constant.
const std::array kTalentOptionRows{
    when(&electroOrDiy, chip("", {"Aggravate On"}, "setAggravateOn", &S::aggravateOn)),
    when(&dendroOrDiy, chip("", {"Spread On"}, "setSpreadOn", &S::spreadOn)),
    heading({"Talents"}),
    // ganyu
    chip("ganyu",
         {figured("Undivided Heart: CRIT Rate + %1%",
                  whole(amountOf<buildcalc::contributions::critrate::ganyuUndividedHeart>))},
         "setGanyuundividedheartOn", &S::ganyuundividedheartOn),
    chip("ganyu",
         {figured("Harmony between Heaven and Earth: Cryo DMG + %1%",
                  whole(amountOf<buildcalc::contributions::element::ganyuHarmony>))},
         "setGanyuharmonyOn", &S::ganyuharmonyOn),
    // yoimiya: the text alone beside the slider
    slider("yoimiya",
           {figured("Tricks of the Trouble-Maker:%1% pyro per stack",
                    whole(constantOf<buildcalc::kYoimiyaTricksPerStack>))},
           "setYoimiyatricksstack", &S::yoimiyatricksstack),
    // ayaka
    chip("ayaka", {"Hyouka: Cryo Infusion"}, "setAyakainfusionOn", &S::ayakainfusionOn),
    chip("ayaka",
         {figured("Amatsumi Kunitsumi Sanctification:Normal & Charged Atk DMG +%1%",
                  whole(amountOf<buildcalc::contributions::kind::ayakaAmatsumi>))},
         "setAyakaamatsumiOn", &S::ayakaamatsumiOn),
    chip("ayaka",
         {figured("Kanten Senmyou Blessing:Cryo DMG +%1%",
                  whole(amountOf<buildcalc::contributions::element::ayakaKanten>))},
         "setAyakakantenOn", &S::ayakakantenOn),
    // raiden: the first chip has no handler, a tap does nothing
    infoChip(
        "raiden",
        {"Enlightened One:Musou Isshin Energy restoration +",
         oneDecimal([](const S& s) { return s.raidenRestorationBonus; }), "%(",
         oneDecimal([](const S& s) { return s.raidenRestoration; }), ") & Electro DMG +",
         oneDecimal([](const S& s) { return buildcalc::raidenElectroBonusAt(s.ERtotal); }), "%"},
        ""),
    stackSlider("raiden", "Resolve Stack", "setRaidenresolvestack", &S::raidenresolvestack),
    // hutao: lowHPOn is shared with a chip of the "homa" weapon
    chip("hutao",
         {figured("Sanguine Rouge:When HP is less than 50%, Pyro DMG +%1%",
                  whole(amountOf<buildcalc::contributions::element::hutaoSanguineRouge>))},
         "setLowHPOnOption2", &S::lowHPOn),
    chip("hutao", {"Paramita Papilio:ATK increase based on Max HP"}, "setHutaoparamitaOn",
         &S::hutaoparamitaOn),
    // eula: the Grimheart chips' tooltips are the fixed text without the value
    withTooltip("Grimheart1: Physical RES & Cyro RES - ",
                chip("eula",
                     {"Grimheart1: Physical RES & Cyro RES - ",
                      plain([](const S& s) { return s.eulaIcetideRESDecrease; }), "%"},
                     "setEulagrimheart1On", &S::eulagrimheart1On)),
    withTooltip("Grimheart2: Increase resistance & DEF + ",
                chip("eula",
                     {"Grimheart2: Increase resistance & DEF + ",
                      whole(buildcalc::contributions::def::eulaGrimheart.rate), "%"},
                     "setEulagrimheart2On", &S::eulagrimheart2On)),
    stackSlider("eula", "Grimheart Stack", "setEulagrimheartstack", &S::eulagrimheartstack),
    stackSlider("eula", "Glacial Illumination Stack", "setEulaglacialstack", &S::eulaglacialstack),
    // itto
    chip("itto", {"Royal Descent:Behold, Itto the Evil"}, "setIttoroyaldescentOn",
         &S::ittoroyaldescentOn),
    chip("itto",
         {figured(
             "Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by %1% of Itto's DEF",
             whole(constantOf<buildcalc::kIttoBloodlineDefShare>))},
         "setIttobloodlineOn", &S::ittobloodlineOn),
    // xiao: "Conqueror of Evil" looks selected while "Bane of All Evil" is on
    chip("xiao",
         {"Bane of All Evil: Normal/Charged/Plunging Attack DMG + ",
          plain([](const S& s) { return s.xiaoBurstDMGBonus; }), "%"},
         "setXiaobaneOn", &S::xiaobaneOn),
    infoChip("xiao",
             {"Conqueror of Evil: DMG + ",
              whole([](const S& s) { return 1.0 * s.xiaoconquerorbonus; }), "%"},
             "redrawXiaoChipOption2", &S::xiaobaneOn),
    choices("xiao", "chooseXiaoconquerorbonus", &S::xiaoconquerorbonus, {5, 25, 5}),
    infoChip("xiao",
             {"Dissolution Eon: Skill DMG + ",
              whole([](const S& s) { return 1.0 * s.xiaodissolutionbonus; }), "%"},
             "redrawXiaoChipOption1"),
    choices("xiao", "chooseXiaodissolutionbonus", &S::xiaodissolutionbonus, {0, 45, 15}),
    // zhongli: both chips show and set zhonglieOn, also a team buff
    chip("zhongli",
         {figured("Jade Shield:Enemy All res - %1%",
                  whole(amountOf<buildcalc::contributions::resistance::zhongli>))},
         "setZhonglieOnOption3", &S::zhonglieOn),
    chip("zhongli",
         {figured("Resonant Waves: When Jade Shield takes DMG + %1% Shield Strengh",
                  whole(constantOf<buildcalc::kZhongliResonantWavesPerStack>))},
         "setZhonglieOnOption2", &S::zhonglieOn),
    stackSlider("zhongli", "Resonant Waves Stack", "setZhongliresonantwavesstack",
                &S::zhongliresonantwavesstack),
    infoChip("zhongli", {"Dominance of Earth: Zhongli deals bonus DMG based on Max HP"},
             "redrawZhongliChip"),
    // yae: the slider's range widens with the second constellation
    infoChip("yae",
             {"Enlightened Blessing", ":", "Elemental Skill DMG", " +",
              oneDecimal([](const S& s) { return buildcalc::yaeSkillBonusAt(s.EMtotal); }), "%"},
             "redrawYaeChip"),
    stackSlider("yae", "Sesshou Sakura LV", "setYaesakuralv", &S::yaesakuralv),
    // ayato: the slider's range widens with the second constellation
    infoChip("ayato",
             {"Namisen:Shunsuiken DMG +",
              oneDecimal([](const S& s) { return s.ayatoNamisenDMGBonus; }), "% Max HP/Stack"},
             "redrawAyatoChip"),
    stackSlider("ayato", "Namisen Stack", "setAyatonamisenstack", &S::ayatonamisenstack),
    chip("ayato",
         {"Kamisato Art:Suiyuu:Chara within Normal ATK DMG +",
          oneDecimal([](const S& s) { return s.ayatoSuiyuuNormalATKDMGBonus; }), "%"},
         "setAyatosuiyuuOn", &S::ayatosuiyuuOn),
    // xiangling
    chip("xiangling",
         {figured("Beware,It's Super Hot:Picking up a chili pepper ATK + %1% for 10s",
                  whole(rateOf<buildcalc::contributions::atk::xianglingChili>))},
         "setXianglingchiliOn", &S::xianglingchiliOn),
    // xingqiu
    chip("xingqiu",
         {figured("Blades Amidst Raindrops: Xingqiu gains %1% Hydro DMG Bonus",
                  whole(amountOf<buildcalc::contributions::element::xingqiuBlades>))},
         "setXingqiubladesOn", &S::xingqiubladesOn),
    // yelan: the "DMG Bonus" slider stands at the seconds and shows the bonus
    infoChip("yelan",
             {"Turn Control:When the party has 1/2/3/4 Elemental Types, Yelan's Max HP + ",
              whole(&yelanTurnControlAt<1>), "%/", whole(&yelanTurnControlAt<2>), "%/",
              whole(&yelanTurnControlAt<3>), "%/", whole(&yelanTurnControlAt<4>), "%"},
             "redrawYelanChip"),
    dropDown("yelan", {"Party Elemental Types"}, "setYelanpartytypes", &S::yelanpartytypes, {1, 4}),
    chip("yelan",
         {figured("Adapt With Ease:As Exquisite Throw is in play + %1% DMG at first",
                  whole(constantOf<buildcalc::kYelanAdaptFirstBonus>)),
          figured(", +%1% DMG every second",
                  plain(constantOf<buildcalc::kYelanAdaptBonusPerSecond>)),
          figured(", up to %1% DMG", whole(&yelanAdaptLongestBonus))},
         "setYelanadaptOn", &S::yelanadaptOn),
    slider("yelan",
           {"DMG Bonus", ": ", plain([](const S& s) { return s.yelanadaptDMGbonus; }), "%"},
           "setYelanadaptsecondsAndYelanadaptDMGbonus", &S::yelanadaptseconds,
           plain([](const S& s) { return s.yelanadaptDMGbonus; })),
    // kokomi: both chips show and set one variable
    chip("kokomi", {"Nereid's Ascension"}, "setKokominereidsascensionOnOption2",
         &S::kokominereidsascensionOn),
    chip("kokomi",
         {figured("Song of Pearls: during Nereid's Ascension Normal and Charged Attack DMG Bonus "
                  "increase based on %1% Healing Bonus",
                  whole(constantOf<buildcalc::kKokomiHealingSharePercent>))},
         "setKokominereidsascensionOnOption1", &S::kokominereidsascensionOn),
    // tighnari
    chip("tighnari",
         {figured("Keen Sight:EM +%1",
                  whole(amountOf<buildcalc::contributions::em::tighnariKeenSight>))},
         "setTighnarikeensightOn", &S::tighnarikeensightOn),
    infoChip("tighnari",
             {figured("Scholarly Blade: Charged Attack and Elemental Burst DMG Bonus increase "
                      "based on %1% EM",
                      plain(constantOf<buildcalc::kTighnariScholarlyBladePerEm>))},
             "redrawTighnariChip"),
    // nilou
    chip("nilou",
         {figured("Court of Dancing Petals:EM +%1.Create Bountiful Cores",
                  whole(amountOf<buildcalc::contributions::em::nilouCourt>))},
         "setNiloucourtOn", &S::niloucourtOn),
    chip("nilou",
         {"Dreamy Dance of Aeons: Bountiful Cores DMG +", oneDecimal(&bountifulCoresBonus), "%"},
         "setNiloudreamydanceOn", &S::niloudreamydanceOn),
    // cyno
    chip("cyno", {"Sacred Rite: Wolf’s Swiftness"}, "setCynowolfsswiftnessOn",
         &S::cynowolfsswiftnessOn),
    chip("cyno",
         {figured("Featherfall Judgment: Secret Rite: Chasmic Soulfarer DMG +%1% & fire "
                  "Duststalker Bolts",
                  whole(constantOf<buildcalc::kCynoFeatherfallBonus>))},
         "setCynofeatherfallOn", &S::cynofeatherfallOn),
    chip("cyno",
         {figured("Authority Over the Nine Bows: Normal Attack DMG + %1%EM",
                  whole(constantOf<buildcalc::kCynoAuthorityNormalEmShare>)),
          figured(" & Duststalker Bolts DMG + %1%EM",
                  whole(constantOf<buildcalc::kCynoAuthorityBoltEmShare>))},
         "setCynoauthorityOn", &S::cynoauthorityOn),
    // nahida: the shared EM is the engine's share (0 unless both passives are on)
    chip("nahida", {"Illusory Heart"}, "setNahidaillusoryheartOn", &S::nahidaillusoryheartOn),
    dropDown("nahida", {"party Pyro Chara count", ":"}, "setNahidapyrocount", &S::nahidapyrocount,
             {0, 2}),
    chip("nahida", {"Compassion Illuminated", ":", "EM", " + ", noDecimals([](const S& s) {
                      // Multiplying by 1.0 makes the lambda return a double even if the member is
                      // an integer; xiao's two bonus readings do the same. The value is read from
                      // the state and not worked out here, so the label is only as fresh as the
                      // last update of EMshare. With one of the passives off it shows 0, even
                      // while this chip itself is selected.
                      return 1.0 * s.EMshare;
                    })},
         "setNahidacompassionOn", &S::nahidacompassionOn),
    checkBox("nahida", {"use Nahida's EM as Highest"}, "setNahidaownEMOn", &S::nahidaownEMOn),
    field("nahida", {"party highest EM"}, "setNahidapartyhighestEM",
          &T::nahidapartyhighestEMController, FieldKind::digits, 4),
    infoChip("nahida",
             {"Awakening Elucidated", ":", "Tri-Karma Purification DMG", " +",
              noDecimals(&awakeningDMGBonus), "% & ", "Crit Rate", " +",
              oneDecimal(&awakeningCritRate), "%"},
             "redrawNahidaChip"),
    // keqing
    chip("keqing", {"Thundering Penance: Electro Infusion"}, "setKeqinginfusionOn",
         &S::keqinginfusionOn),
    chip("keqing",
         {"Aristocratic Dignity", ": ", "Crit Rate", " +",
          whole(amountOf<buildcalc::contributions::critrate::keqingAristocratic>), "% & ",
          "Energy Recharge", " +",
          whole(amountOf<buildcalc::contributions::er::keqingAristocratic>), "%"},
         "setKeqingaristocraticOn", &S::keqingaristocraticOn),
    // fischl
    chip("fischl",
         {figured("Stellar Predator: Hits Oz with charged Aim Shoot cause %1% of the arrow DMG",
                  plain(constantOf<attacks::fischl::kStellarPredatorShare>))},
         "setFischlstellarpredatorOn", &S::fischlstellarpredatorOn),
    chip("fischl",
         {figured("Undone Be Thy Sinful Hex: Electro-related Elemental Reaction cause %1% ATK DMG",
                  whole(constantOf<buildcalc::kFischlSinfulHexShare>))},
         "setFischlsinfulhexOn", &S::fischlsinfulhexOn),
    // wanderer
    chip("wanderer",
         {"Jade-Claimed Flower", ": ", "Pyro", "-", "ATK", " +",
          whole(rateOf<buildcalc::contributions::atk::wandererPyro>), "%"},
         "setWandererpyroOn", &S::wandererpyroOn),
    chip("wanderer",
         {"Jade-Claimed Flower", ": ", "Cryo", "-", "Crit Rate", " +",
          whole(amountOf<buildcalc::contributions::critrate::wandererCryo>), "%"},
         "setWanderercryoOn", &S::wanderercryoOn),
    chip("wanderer",
         {figured("Gales of Reverie: cause %1% ATK wind arrow DMG ×4",
                  whole(constantOf<buildcalc::kWandererWindArrowShare>))},
         "setWanderergalesOn", &S::wanderergalesOn),
    // alhaitham
    stackSlider("alhaitham", "Chisel-Light Mirror Number", "setAlhaithammirrorcount",
                &S::alhaithammirrorcount),
    chip("alhaitham",
         {"Mysteries Laid Bare: Mirror Projection/Particular Field: Fetters of Phenomena DMG +",
          oneDecimal(&buildcalc::alhaithamMysteriesValue), "%"},
         "setAlhaithammysteriesOn", &S::alhaithammysteriesOn),
};

}  // namespace talent_option_rows

// The span points into the constant array above, so the caller owns nothing, must not free it, and
// may keep it for as long as the program runs. Rows for all the characters are included and the
// when() conditions are still unevaluated, so the caller has to match the character key and apply
// the conditions for the current state. The array is not declared constexpr, so do not count on it
// being filled while another file's static objects are still being initialised.
std::span<const OptionRow> talentOptionRows() {
  return talent_option_rows::kTalentOptionRows;
}

}  // namespace lumvarro::options
