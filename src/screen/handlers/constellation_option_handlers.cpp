/*
 * Lists which BuildState member each constellation option writes, as rows of a handler name, a
 * member pointer and, where needed, fixed values. The helper that builds a row decides how the
 * value is stored: on/off flags use toggle, fixed stack counts use choose, and a few rows use
 * pick, slide or compound. Nothing is computed here; the rows are plain data that callers get as
 * one span. A new option therefore needs a row here and a matching member in BuildState.
 */
#include <array>

#include "engine/buildcalc/talent_ranges.h"
#include "screen/handlers/handler_rows.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {
namespace {

using S = BuildState;

// The second constellation of "yae" and "ayato" first resets the talent slider it widens to a
// level inside both ranges, then stores the chip's state.
constexpr std::array kYaeC2Steps{
    Store{Shape::choose, &S::yaesakuralv, buildcalc::kSesshouSakuraHighestLevel},
    Store{Shape::toggle, &S::yaec2On}};
// Same pattern as the pair above: the slider's member is set to a fixed value before the flag is
// stored. The list has no condition, so switching the chip off goes through the same reset as
// switching it on. The row in the table below refers to this array by name, so it has to be
// declared first.
constexpr std::array kAyatoC2Steps{
    Store{Shape::choose, &S::ayatonamisenstack, buildcalc::kNamisenMostStacks},
    Store{Shape::toggle, &S::ayatoc2On}};

// The name is a plain string, so the compiler checks the member but not that the two belong
// together. In the choose rows the digit that ends the name and the last argument must agree:
// "chooseCynoc2stack3" stores 3 in cynoc2stack, and the five cyno rows share that one member, so a
// later choice replaces the earlier. The flag beside such a group, here cynoc2On, is a member of
// its own, and choosing a count does not name it. Array type and length are deduced, so all
// helpers must return the same row type, and adding a row needs no count changed.
const std::array kConstellationOptionHandlers{
    // ganyu
    toggle("setGanyuc1On", &S::ganyuc1On),
    // yoimiya
    toggle("setYoimiyabonfiresOn", &S::yoimiyabonfiresOn),
    // ayaka
    toggle("setAyakac4On", &S::ayakac4On),
    toggle("setAyakac6On", &S::ayakac6On),
    // raiden
    toggle("setRaidenc2On", &S::raidenc2On),
    // hutao
    toggle("setHutaoc2On", &S::hutaoc2On),
    toggle("setHutaoc6On", &S::hutaoc6On),
    // eula
    toggle("setEulac1On", &S::eulac1On),
    toggle("setEulac4On", &S::eulac4On),
    // itto
    toggle("setIttoc6On", &S::ittoc6On),
    // yae
    compound("setYaesakuralvAndYaec2On", kYaeC2Steps),
    toggle("setYaec4On", &S::yaec4On),
    toggle("setYaec6On", &S::yaec6On),
    // ayato
    toggle("setAyatoc1On", &S::ayatoc1On),
    compound("setAyatonamisenstackAndAyatoc2On", kAyatoC2Steps),
    toggle("setAyatoc6On", &S::ayatoc6On),
    // xiangling
    toggle("setXianglingc1On", &S::xianglingc1On),
    toggle("setXianglingc2On", &S::xianglingc2On),
    toggle("setXianglingc6On", &S::xianglingc6On),
    // xingqiu
    toggle("setXingqiuc2On", &S::xingqiuc2On),
    toggle("setXingqiuc4On", &S::xingqiuc4On),
    // yelan
    toggle("setYelanc2On", &S::yelanc2On),
    toggle("setYelanc4On", &S::yelanc4On),
    pick("setYelanc4stack", &S::yelanc4stack),
    toggle("setYelanc6On", &S::yelanc6On),
    // kokomi
    toggle("setKokomic1On", &S::kokomic1On),
    toggle("setKokomic2On", &S::kokomic2On),
    toggle("setKokomic6On", &S::kokomic6On),
    // tighnari
    toggle("setTighnaric1On", &S::tighnaric1On),
    toggle("setTighnaric2On", &S::tighnaric2On),
    toggle("setTighnaric4On1", &S::tighnaric4On1),
    toggle("setTighnaric4On2", &S::tighnaric4On2),
    toggle("setTighnaric6On", &S::tighnaric6On),
    // nilou
    toggle("setNilouc1On", &S::nilouc1On),
    toggle("setNilouc2On", &S::nilouc2On),
    toggle("setNilouc4On", &S::nilouc4On),
    toggle("setNilouc6On", &S::nilouc6On),
    // cyno
    toggle("setCynoc2On", &S::cynoc2On),
    choose("chooseCynoc2stack1", &S::cynoc2stack, 1),
    choose("chooseCynoc2stack2", &S::cynoc2stack, 2),
    choose("chooseCynoc2stack3", &S::cynoc2stack, 3),
    choose("chooseCynoc2stack4", &S::cynoc2stack, 4),
    choose("chooseCynoc2stack5", &S::cynoc2stack, 5),
    // nahida: the names cross over; both flags are team buffs too
    toggle("setNahidaconstellation2On2Option2", &S::nahidaconstellation2On2),
    toggle("setNahidaconstellation2On1Option2", &S::nahidaconstellation2On1),
    toggle("setNahidac4On", &S::nahidac4On),
    pick("setNahidaskandhacount", &S::nahidaskandhacount),
    toggle("setNahidac6On", &S::nahidac6On),
    // keqing
    toggle("setKeqingc1On", &S::keqingc1On),
    toggle("setKeqingc4On", &S::keqingc4On),
    toggle("setKeqingc6On", &S::keqingc6On),
    choose("chooseKeqingc6stack1", &S::keqingc6stack, 1),
    choose("chooseKeqingc6stack2", &S::keqingc6stack, 2),
    choose("chooseKeqingc6stack3", &S::keqingc6stack, 3),
    // fischl
    toggle("setFischlc1On", &S::fischlc1On),
    toggle("setFischlc2On", &S::fischlc2On),
    toggle("setFischlc4On", &S::fischlc4On),
    toggle("setFischlc6On", &S::fischlc6On),
    // wanderer
    toggle("setWandererc1On", &S::wandererc1On),
    toggle("setWandererc2On", &S::wandererc2On),
    slide("setWandererc2stack", &S::wandererc2stack,
          SliderSteps{0, buildcalc::kWandererC2MostPoints, buildcalc::kWandererC2MostPoints}),
    toggle("setWandererc6On", &S::wandererc6On),
    // alhaitham
    toggle("setAlhaithamc2On", &S::alhaithamc2On),
    choose("chooseAlhaithamc2stack1", &S::alhaithamc2stack, 1),
    choose("chooseAlhaithamc2stack2", &S::alhaithamc2stack, 2),
    choose("chooseAlhaithamc2stack3", &S::alhaithamc2stack, 3),
    choose("chooseAlhaithamc2stack4", &S::alhaithamc2stack, 4),
    toggle("setAlhaithamc4On", &S::alhaithamc4On),
    choose("chooseAlhaithamc4stack1", &S::alhaithamc4stack, 1),
    choose("chooseAlhaithamc4stack2", &S::alhaithamc4stack, 2),
    choose("chooseAlhaithamc4stack3", &S::alhaithamc4stack, 3),
    toggle("setAlhaithamc6On", &S::alhaithamc6On),
    // dehya
    toggle("setDehyac1On", &S::dehyac1On),
    toggle("setDehyac2On", &S::dehyac2On),
    toggle("setDehyac6On", &S::dehyac6On),
    choose("chooseDehyac6stack1", &S::dehyac6stack, 1),
    choose("chooseDehyac6stack2", &S::dehyac6stack, 2),
    choose("chooseDehyac6stack3", &S::dehyac6stack, 3),
    choose("chooseDehyac6stack4", &S::dehyac6stack, 4),
};

}  // namespace

// Returns a view, not a copy. The table has static storage, so the span stays valid for the rest
// of the run. Because the table is const rather than constexpr, it may be filled during start-up;
// code that runs in another source's static initializers should not count on finding the rows
// there yet.
std::span<const HandlerDef> constellationOptionHandlers() {
  return kConstellationOptionHandlers;
}

}  // namespace lumvarro::handlers
