/*
 * Describes the handlers of the reaction switches and the characters' talent options as one
 * constant table. Most rows store one value in one BuildState variable. Two sliders name a
 * function instead of fixed steps, because their range depends on a constellation switch in the
 * same build, and one compound row stores a value and then derives a second from it. Slider limits
 * come from the engine's constants, which keeps the controls and the calculation in agreement.
 */
#include <array>

#include "engine/buildcalc/talent_extras.h"
#include "engine/buildcalc/talent_ranges.h"
#include "screen/handlers/handler_rows.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {
namespace {

using S = BuildState;

// "Sesshou Sakura LV": the engine's levels, raised with the second constellation.
SliderSteps sesshouSakuraLevels(const BuildState& s) {
  // The raise shifts both ends by the same amount, so the number of steps stays highest minus
  // lowest. With levels 1 to 3 and a raise of 1, the slider would run from 2 to 4, still in 2
  // steps.
  const int raise = s.yaec2On ? buildcalc::kYaeC2SakuraLevelRaise : 0;
  return {buildcalc::kSesshouSakuraLowestLevel + raise,
          buildcalc::kSesshouSakuraHighestLevel + raise,
          buildcalc::kSesshouSakuraHighestLevel - buildcalc::kSesshouSakuraLowestLevel};
}

// "Namisen Stack": 0 to the engine's most stacks, more with the second constellation.
SliderSteps namisenStacks(const BuildState& s) {
  // Reads the switch on each call, so turning the constellation on or off changes the upper end
  // without touching the table.
  const int most =
      s.ayatoc2On ? buildcalc::kAyatoC2NamisenMostStacks : buildcalc::kNamisenMostStacks;
  // Starting at 0, the highest value is also the number of steps, which gives one stop per whole
  // stack.
  return {0, most, most};
}

// Yelan's "DMG Bonus" slider stores the seconds, then the bonus they give.
constexpr std::array kYelanAdaptSeconds{
    Store{Shape::slide,
          &S::yelanadaptseconds,
          0,
          {0, buildcalc::kYelanAdaptLongestSeconds, buildcalc::kYelanAdaptLongestSeconds}}};
// Runs after the slide step of the same compound row, so yelanadaptseconds already holds the new
// value and the raw argument is not needed. Without this step the stored bonus would still belong
// to the previous seconds.
void yelanAdaptBonus(BuildState& s, const QVariant&) {
  s.yelanadaptDMGbonus = buildcalc::yelanAdaptBonusAt(s.yelanadaptseconds);
}

// Where two chips share a variable, as with zhonglieOn, each has its own name with an option
// suffix, because lookup by name returns the first match; tapping one changes the state of both.
// The choose rows for xiao store the bonus itself, not a position in the row. Sliders with 30
// steps over a short range reach a whole number only after several steps: from 1 to 5 a step is
// 4/30, so truncation gives 2 first at step 8, where the value is about 2.07. The compound row
// keeps a span of kYelanAdaptSeconds, so that array must have static storage.
const std::array kTalentOptionHandlers{
    // Reaction switches
    toggle("setAggravateOn", &S::aggravateOn),
    toggle("setSpreadOn", &S::spreadOn),
    // ganyu
    toggle("setGanyuundividedheartOn", &S::ganyuundividedheartOn),
    toggle("setGanyuharmonyOn", &S::ganyuharmonyOn),
    // yoimiya
    slide("setYoimiyatricksstack", &S::yoimiyatricksstack,
          SliderSteps{0, buildcalc::kYoimiyaTricksMostStacks, buildcalc::kYoimiyaTricksMostStacks}),
    // ayaka
    toggle("setAyakainfusionOn", &S::ayakainfusionOn),
    toggle("setAyakaamatsumiOn", &S::ayakaamatsumiOn),
    toggle("setAyakakantenOn", &S::ayakakantenOn),
    // raiden (its first chip has no handler)
    slide("setRaidenresolvestack", &S::raidenresolvestack,
          SliderSteps{0, buildcalc::kRaidenResolveMostStacks, buildcalc::kRaidenResolveMostStacks}),
    // hutao: lowHPOn is shared with the "homa" weapon chip
    toggle("setLowHPOnOption2", &S::lowHPOn),
    toggle("setHutaoparamitaOn", &S::hutaoparamitaOn),
    // eula: "Grimheart Stack" has 30 stops between 1 and 2, so 2 only at the right end
    toggle("setEulagrimheart1On", &S::eulagrimheart1On),
    toggle("setEulagrimheart2On", &S::eulagrimheart2On),
    slide("setEulagrimheartstack", &S::eulagrimheartstack,
          SliderSteps{1, buildcalc::kEulaGrimheartMostStacks, 30}),
    slide("setEulaglacialstack", &S::eulaglacialstack,
          SliderSteps{0, buildcalc::kEulaGlacialMostStacks, buildcalc::kEulaGlacialMostStacks}),
    // itto
    toggle("setIttoroyaldescentOn", &S::ittoroyaldescentOn),
    toggle("setIttobloodlineOn", &S::ittobloodlineOn),
    // xiao
    toggle("setXiaobaneOn", &S::xiaobaneOn),
    redraw("redrawXiaoChipOption2"),
    choose("chooseXiaoconquerorbonus5", &S::xiaoconquerorbonus, 5),
    choose("chooseXiaoconquerorbonus10", &S::xiaoconquerorbonus, 10),
    choose("chooseXiaoconquerorbonus15", &S::xiaoconquerorbonus, 15),
    choose("chooseXiaoconquerorbonus20", &S::xiaoconquerorbonus, 20),
    choose("chooseXiaoconquerorbonus25", &S::xiaoconquerorbonus, 25),
    redraw("redrawXiaoChipOption1"),
    choose("chooseXiaodissolutionbonus0", &S::xiaodissolutionbonus, 0),
    choose("chooseXiaodissolutionbonus15", &S::xiaodissolutionbonus, 15),
    choose("chooseXiaodissolutionbonus30", &S::xiaodissolutionbonus, 30),
    choose("chooseXiaodissolutionbonus45", &S::xiaodissolutionbonus, 45),
    // zhongli: both chips set zhonglieOn, also a team buff; 30 stops between 1 and 5
    toggle("setZhonglieOnOption3", &S::zhonglieOn),
    toggle("setZhonglieOnOption2", &S::zhonglieOn),
    slide("setZhongliresonantwavesstack", &S::zhongliresonantwavesstack,
          SliderSteps{1, buildcalc::kZhongliResonantWavesMostStacks, 30}),
    redraw("redrawZhongliChip"),
    // yae
    redraw("redrawYaeChip"),
    slide("setYaesakuralv", &S::yaesakuralv, &sesshouSakuraLevels),
    // ayato
    redraw("redrawAyatoChip"),
    slide("setAyatonamisenstack", &S::ayatonamisenstack, &namisenStacks),
    toggle("setAyatosuiyuuOn", &S::ayatosuiyuuOn),
    // xiangling
    toggle("setXianglingchiliOn", &S::xianglingchiliOn),
    // xingqiu
    toggle("setXingqiubladesOn", &S::xingqiubladesOn),
    // yelan
    redraw("redrawYelanChip"),
    pick("setYelanpartytypes", &S::yelanpartytypes),
    toggle("setYelanadaptOn", &S::yelanadaptOn),
    compound("setYelanadaptsecondsAndYelanadaptDMGbonus", kYelanAdaptSeconds, &yelanAdaptBonus),
    // kokomi: both chips set one variable
    toggle("setKokominereidsascensionOnOption2", &S::kokominereidsascensionOn),
    toggle("setKokominereidsascensionOnOption1", &S::kokominereidsascensionOn),
    // tighnari
    toggle("setTighnarikeensightOn", &S::tighnarikeensightOn),
    redraw("redrawTighnariChip"),
    // nilou
    toggle("setNiloucourtOn", &S::niloucourtOn),
    toggle("setNiloudreamydanceOn", &S::niloudreamydanceOn),
    // cyno
    toggle("setCynowolfsswiftnessOn", &S::cynowolfsswiftnessOn),
    toggle("setCynofeatherfallOn", &S::cynofeatherfallOn),
    toggle("setCynoauthorityOn", &S::cynoauthorityOn),
    // nahida
    toggle("setNahidaillusoryheartOn", &S::nahidaillusoryheartOn),
    pick("setNahidapyrocount", &S::nahidapyrocount),
    toggle("setNahidacompassionOn", &S::nahidacompassionOn),
    toggle("setNahidaownEMOn", &S::nahidaownEMOn),
    type("setNahidapartyhighestEM", &S::nahidapartyhighestEM),
    redraw("redrawNahidaChip"),
    // keqing
    toggle("setKeqinginfusionOn", &S::keqinginfusionOn),
    toggle("setKeqingaristocraticOn", &S::keqingaristocraticOn),
    // fischl
    toggle("setFischlstellarpredatorOn", &S::fischlstellarpredatorOn),
    toggle("setFischlsinfulhexOn", &S::fischlsinfulhexOn),
    // wanderer
    toggle("setWandererpyroOn", &S::wandererpyroOn),
    toggle("setWanderercryoOn", &S::wanderercryoOn),
    toggle("setWanderergalesOn", &S::wanderergalesOn),
    // alhaitham
    slide("setAlhaithammirrorcount", &S::alhaithammirrorcount,
          SliderSteps{0, buildcalc::kAlhaithamMostMirrors, buildcalc::kAlhaithamMostMirrors}),
    toggle("setAlhaithammysteriesOn", &S::alhaithammysteriesOn),
};

}  // namespace

// The table is constant and lives for the whole run, so callers may keep the span or pointers to
// its rows.
std::span<const HandlerDef> talentOptionHandlers() {
  return kTalentOptionHandlers;
}

}  // namespace lumvarro::handlers
