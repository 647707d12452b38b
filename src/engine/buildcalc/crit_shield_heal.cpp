// CRIT Rate, CRIT DMG, shield strength and the healing bonuses.

#include <algorithm>
#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/gear_conditions.h"
#include "engine/buildcalc/sections.h"
#include "engine/tables/base_stats.h"
#include "engine/variables/artifact_main_stats.h"

namespace buildcalc {
namespace {

using Line = Contribution<double>;

const std::array<Line, 22> kCritRateLines{{
    {always, real<&BuildState::weaponCRpercent>},
    {always, real<&BuildState::a5mainCR>},
    {on<&BuildState::stat1CRpercentOn>, real<&BuildState::stat1CRpercent>},
    {on<&BuildState::stat2CRpercentOn>, real<&BuildState::stat2CRpercent>},
    {on<&BuildState::stat3CRpercentOn>, real<&BuildState::stat3CRpercent>},
    {on<&BuildState::stat4CRpercentOn>, real<&BuildState::stat4CRpercent>},
    {on<&BuildState::stat5CRpercentOn>, real<&BuildState::stat5CRpercent>},
    {[](const BuildState& s) { return s.character == "ganyu" && s.ganyuundividedheartOn; },
     constant<20.0>},
    {on<&BuildState::skywardbladepassive1On>,
     [](const BuildState& s) { return static_cast<double>(Whole{s.weaponref} + 3); }},
    {on<&BuildState::skywardspinepassive1On>,
     [](const BuildState& s) { return static_cast<double>(2 * Whole{s.weaponref} + 6); }},
    {on<&BuildState::blizzard4pOn>, constant<20.0>},
    {on<&BuildState::blizzard4pfrozenOn>, constant<20.0>},
    {on<&BuildState::cryo2On>, constant<15.0>},
    {on<&BuildState::manualCRpercentOn>, real<&BuildState::manualCRpercent>},
    {ownOn<"hutao", &BuildState::hutaoc6On>, constant<100.0>},
    {[](const BuildState& s) { return s.weapon == "harbinger"; },
     [](const BuildState& s) { return 10.5 + 3.5 * s.weaponref; }},
    {[](const BuildState& s) { return s.character == "kokomi"; }, constant<-100.0>},
    {[](const BuildState& s) { return s.character == "nilou" && s.nilouc6On; },
     [](const BuildState& s) { return std::min(s.hptotal * 0.0006, 30.0); }},
    {[](const BuildState& s) { return s.character == "keqing" && s.keqingaristocraticOn; },
     constant<15.0>},
    {[](const BuildState& s) { return s.character == "wanderer" && s.wanderercryoOn; },
     constant<20.0>},
    {[](const BuildState& s) { return s.weapon == "foliar"; },
     [](const BuildState& s) { return static_cast<double>(Whole{s.weaponref} + 3); }},
    {[](const BuildState& s) { return s.character == "alhaitham" && s.alhaithamc6On; },
     constant<10.0>},
}};

const std::array<Line, 15> kCritDmgLines{{
    {always, real<&BuildState::weaponCDpercent>},
    {always, real<&BuildState::a5mainCD>},
    {on<&BuildState::stat1CDpercentOn>, real<&BuildState::stat1CDpercent>},
    {on<&BuildState::stat2CDpercentOn>, real<&BuildState::stat2CDpercent>},
    {on<&BuildState::stat3CDpercentOn>, real<&BuildState::stat3CDpercent>},
    {on<&BuildState::stat4CDpercentOn>, real<&BuildState::stat4CDpercent>},
    {on<&BuildState::stat5CDpercentOn>, real<&BuildState::stat5CDpercent>},
    {on<&BuildState::skywardharppassiveOn>,
     [](const BuildState& s) { return static_cast<double>(5 * Whole{s.weaponref} + 15); }},
    {on<&BuildState::kujouc6On>, constant<60.0>},
    {[](const BuildState& s) { return s.gorouc6On && s.goroue1On; }, constant<10.0>},
    {[](const BuildState& s) { return s.gorouc6On && s.goroue3On; }, constant<30.0>},
    {on<&BuildState::faruzanc6On>, constant<40.0>},
    {[](const BuildState& s) { return s.character == "nilou" && s.nilouc6On; },
     [](const BuildState& s) { return std::min(s.hptotal * 0.0012, 60.0); }},
    {on<&BuildState::manualCDpercentOn>, real<&BuildState::manualCDpercent>},
    {[](const BuildState& s) { return s.character == "alhaitham" && s.alhaithamc6On; },
     constant<70.0>},
}};

// Shield strength lines are whole percentages.
const std::array<Contribution<Whole>, 5> kShieldLines{{
    {on<&BuildState::geo2On>, constant<Whole{15}>},
    {on<&BuildState::tenacity4pOn>, constant<Whole{30}>},
    {on<&BuildState::bolide2pOn>, constant<Whole{35}>},
    {goldenMajestyShield, [](const BuildState& s) -> Whole { return 5 * Whole{s.weaponref} + 15; }},
    {[](const BuildState& s) { return s.character == "zhongli" && s.zhonglieOn; },
     [](const BuildState& s) -> Whole { return 5 * Whole{s.zhongliresonantwavesstack}; }},
}};

const std::array<Line, 5> kHealingLines{{
    {[](const BuildState& s) { return s.character == "kokomi"; }, constant<25.0>},
    {on<&BuildState::oceanhued2pOn>, constant<15.0>},
    {[](const BuildState& s) { return s.weapon == "moonglow"; },
     [](const BuildState& s) { return 7.5 + 2.5 * s.weaponref; }},
    {[](const BuildState& s) { return s.artifact5mainstatcat == 7; }, real<&BuildState::a5HBmain>},
    {on<&BuildState::maiden2pOn>, constant<15.0>},
}};

}  // namespace

bool goldenMajestyShield(const BuildState& s) {
  return s.weapon == "vortex" || s.weapon == "unforged" || s.weapon == "memoryofdust";
}

void crit(BuildState& s) {
  // CRIT Rate
  s.CRbase = baseCRTable.at(s.character, s.level).value_or(defaultCRbase);
  s.weaponCRpercent = curveAt(s.weapontoCRpercent, s.weaponlv).value_or(0.0);
  s.a5CRmain = variables::a5CRbyLVL(s.cstar, s.clv).value_or(0.0);
  s.a5mainCR = s.artifact5mainstatcat == 5 ? s.a5CRmain : 0.0;
  s.CRbonus = sumOf<double>(s, kCritRateLines);
  s.CRtotal = s.CRbase + s.CRbonus;
  s.catchburstCRpercent = s.weapon == "catch" ? 4.5 + 1.5 * s.weaponref : 0.0;

  // CRIT DMG; without a curve entry the weapon part keeps what weapon selection left
  s.CDbase = baseCDTable.at(s.character, s.level).value_or(defaultCDbase);
  if (const auto cd = curveAt(s.weapontoCDpercent, s.weaponlv)) s.weaponCDpercent = *cd;
  s.a5CDmain = variables::a5CDbyLVL(s.cstar, s.clv).value_or(0.0);
  s.a5mainCD = s.artifact5mainstatcat == 6 ? s.a5CDmain : 0.0;
  s.CDbonus = sumOf<double>(s, kCritDmgLines);
  s.CDtotal = s.CDbase + s.CDbonus;
}

void shieldAndHealing(BuildState& s) {
  s.shieldbonus = static_cast<double>(sumOf<Whole>(s, kShieldLines));
  s.a5HBmain = variables::a5HBbyLVL(s.cstar, s.clv).value_or(0.0);
  s.healbonus = sumOf<double>(s, kHealingLines);
  s.incominghealbonus = s.maiden4pOn ? 20.0 : 0.0;
}

}  // namespace buildcalc
