// CRIT Rate, CRIT DMG, shield strength and the healing bonuses.

#include <algorithm>
#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/gear_conditions.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_parts.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/base_stats.h"
#include "engine/variables/artifact_main_stats.h"

namespace buildcalc {

namespace parts {
namespace {
using F = WeaponFigure;

bool nilouC6On(const BuildState& s) {
  return s.character == "nilou" && s.nilouc6On;
}
}  // namespace

namespace critrate {
constexpr Part ganyuUndividedHeart{ownOn<"ganyu", &BuildState::ganyuundividedheartOn>,
                                   constant<20.0>};
constexpr Part skywardBlade{on<&BuildState::skywardbladepassive1On>, refined<F::skywardblade1>};
constexpr Part skywardSpine{on<&BuildState::skywardspinepassive1On>, refined<F::skywardspine1>};
constexpr Part blizzardCryo{on<&BuildState::blizzard4pOn>, constant<20.0>};
constexpr Part blizzardFrozen{on<&BuildState::blizzard4pfrozenOn>, constant<20.0>};
constexpr Part cryoResonance{on<&BuildState::cryo2On>, constant<15.0>};
constexpr Part hutaoC6{ownOn<"hutao", &BuildState::hutaoc6On>, constant<100.0>};
constexpr Part harbinger{[](const BuildState& s) { return s.weapon == "harbinger"; },
                         refinedStep<F::harbinger1>};
constexpr Part kokomi{[](const BuildState& s) { return s.character == "kokomi"; },
                      constant<-100.0>};
// Nilou's sixth constellation: a share of max HP, capped.
constexpr Part nilouC6{nilouC6On,
                       [](const BuildState& s) { return std::min(s.hptotal * 0.0006, 30.0); }};
constexpr Part keqingAristocratic{ownOn<"keqing", &BuildState::keqingaristocraticOn>,
                                  constant<15.0>};
constexpr Part wandererCryo{ownOn<"wanderer", &BuildState::wanderercryoOn>, constant<20.0>};
constexpr Part foliar{[](const BuildState& s) { return s.weapon == "foliar"; },
                      refined<F::foliar1>};
constexpr Part alhaithamC6{ownOn<"alhaitham", &BuildState::alhaithamc6On>, constant<10.0>};
}  // namespace critrate

namespace critdmg {
constexpr Part skywardHarp{on<&BuildState::skywardharppassiveOn>, refined<F::skywardharp1>};
constexpr Part kujouC6{on<&BuildState::kujouc6On>, constant<60.0>};
constexpr Part gorouC6Geo1{[](const BuildState& s) { return s.gorouc6On && s.goroue1On; },
                           constant<10.0>};
constexpr Part gorouC6Geo3{[](const BuildState& s) { return s.gorouc6On && s.goroue3On; },
                           constant<30.0>};
constexpr Part faruzanC6{on<&BuildState::faruzanc6On>, constant<40.0>};
constexpr Part nilouC6{nilouC6On,
                       [](const BuildState& s) { return std::min(s.hptotal * 0.0012, 60.0); }};
constexpr Part alhaithamC6{ownOn<"alhaitham", &BuildState::alhaithamc6On>, constant<70.0>};
}  // namespace critdmg

constexpr Part catchBurstCritRate{[](const BuildState& s) { return s.weapon == "catch"; },
                                  refinedStep<F::catch2>};

namespace shield {
constexpr WholePart geoResonance{on<&BuildState::geo2On>, constant<Whole{15}>};
constexpr WholePart tenacity4{on<&BuildState::tenacity4pOn>, constant<Whole{30}>};
constexpr WholePart bolide2{on<&BuildState::bolide2pOn>, constant<Whole{35}>};
// Golden Majesty's shield strength: Vortex Vanquisher, The Unforged and Memory of Dust.
constexpr WholePart goldenMajesty{goldenMajestyShield, refinedWhole<F::vortex2>};
constexpr WholePart zhongliResonantWaves{
    ownOn<"zhongli", &BuildState::zhonglieOn>, [](const BuildState& s) -> Whole {
      return kZhongliResonantWavesPerStack * Whole{s.zhongliresonantwavesstack};
    }};
}  // namespace shield

namespace healing {
constexpr Part kokomi{[](const BuildState& s) { return s.character == "kokomi"; }, constant<25.0>};
constexpr Part oceanHued2{on<&BuildState::oceanhued2pOn>, constant<15.0>};
constexpr Part moonglow{[](const BuildState& s) { return s.weapon == "moonglow"; },
                        refinedStep<F::moonglow1>};
constexpr Part maiden2{on<&BuildState::maiden2pOn>, constant<15.0>};
}  // namespace healing

constexpr Part maiden4{on<&BuildState::maiden4pOn>, constant<20.0>};

}  // namespace parts

namespace {

using Line = Contribution<double>;
namespace cr = parts::critrate;
namespace cd = parts::critdmg;

const std::array<Line, 22> kCritRateLines{{
    {always, real<&BuildState::weaponCRpercent>},
    {always, real<&BuildState::a5mainCR>},
    {on<&BuildState::stat1CRpercentOn>, real<&BuildState::stat1CRpercent>},
    {on<&BuildState::stat2CRpercentOn>, real<&BuildState::stat2CRpercent>},
    {on<&BuildState::stat3CRpercentOn>, real<&BuildState::stat3CRpercent>},
    {on<&BuildState::stat4CRpercentOn>, real<&BuildState::stat4CRpercent>},
    {on<&BuildState::stat5CRpercentOn>, real<&BuildState::stat5CRpercent>},
    cr::ganyuUndividedHeart,
    cr::skywardBlade,
    cr::skywardSpine,
    cr::blizzardCryo,
    cr::blizzardFrozen,
    cr::cryoResonance,
    {on<&BuildState::manualCRpercentOn>, real<&BuildState::manualCRpercent>},
    cr::hutaoC6,
    cr::harbinger,
    cr::kokomi,
    cr::nilouC6,
    cr::keqingAristocratic,
    cr::wandererCryo,
    cr::foliar,
    cr::alhaithamC6,
}};

const std::array<Line, 15> kCritDmgLines{{
    {always, real<&BuildState::weaponCDpercent>},
    {always, real<&BuildState::a5mainCD>},
    {on<&BuildState::stat1CDpercentOn>, real<&BuildState::stat1CDpercent>},
    {on<&BuildState::stat2CDpercentOn>, real<&BuildState::stat2CDpercent>},
    {on<&BuildState::stat3CDpercentOn>, real<&BuildState::stat3CDpercent>},
    {on<&BuildState::stat4CDpercentOn>, real<&BuildState::stat4CDpercent>},
    {on<&BuildState::stat5CDpercentOn>, real<&BuildState::stat5CDpercent>},
    cd::skywardHarp,
    cd::kujouC6,
    cd::gorouC6Geo1,
    cd::gorouC6Geo3,
    cd::faruzanC6,
    cd::nilouC6,
    {on<&BuildState::manualCDpercentOn>, real<&BuildState::manualCDpercent>},
    cd::alhaithamC6,
}};

// Shield strength lines are whole percentages.
const std::array<Contribution<Whole>, 5> kShieldLines{{
    parts::shield::geoResonance,
    parts::shield::tenacity4,
    parts::shield::bolide2,
    parts::shield::goldenMajesty,
    parts::shield::zhongliResonantWaves,
}};

const std::array<Line, 5> kHealingLines{{
    parts::healing::kokomi,
    parts::healing::oceanHued2,
    parts::healing::moonglow,
    {[](const BuildState& s) { return s.artifact5mainstatcat == 7; }, real<&BuildState::a5HBmain>},
    parts::healing::maiden2,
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
  s.catchburstCRpercent = parts::added(s, parts::catchBurstCritRate);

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
  s.incominghealbonus = parts::added(s, parts::maiden4);
  s.healtotal = s.healbonus + s.incominghealbonus;
}

}  // namespace buildcalc
