// CRIT Rate, CRIT DMG, shield strength and the healing bonuses.

#include <algorithm>
#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/gear_conditions.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/base_stats.h"
#include "engine/variables/artifact_main_stats.h"

namespace buildcalc {

namespace contributions {
namespace {
using F = WeaponFigure;

// Shared by the CRIT Rate and CRIT DMG lines, so both count together. The character test keeps an
// option left on from acting on the next character.
bool nilouC6On(const BuildState& s) {
  return s.character == "nilou" && s.nilouc6On;
}
}  // namespace

namespace critrate {
constexpr RealContribution ganyuUndividedHeart{ownOn<"ganyu", &BuildState::ganyuundividedheartOn>,
                                               constant<20.0>};
constexpr RealContribution skywardBlade{on<&BuildState::skywardbladepassive1On>,
                                        refined<F::skywardblade1>};
constexpr RealContribution skywardSpine{on<&BuildState::skywardspinepassive1On>,
                                        refined<F::skywardspine1>};
// The two blizzard lines have separate toggles and add up: 20 with one of them on, 40 with both.
constexpr RealContribution blizzardCryo{on<&BuildState::blizzard4pOn>, constant<20.0>};
constexpr RealContribution blizzardFrozen{on<&BuildState::blizzard4pfrozenOn>, constant<20.0>};
constexpr RealContribution cryoResonance{on<&BuildState::cryo2On>, constant<15.0>};
constexpr RealContribution hutaoC6{ownOn<"hutao", &BuildState::hutaoc6On>, constant<100.0>};
// No toggle is consulted here; having the weapon equipped is enough for the line to count.
constexpr RealContribution harbinger{[](const BuildState& s) { return s.weapon == "harbinger"; },
                                     refinedStep<F::harbinger1>};
// A penalty added like any other line. With 40 from the other lines CRbonus becomes -60, and crit
// does not clamp the sum or the total.
constexpr RealContribution kokomi{[](const BuildState& s) { return s.character == "kokomi"; },
                                  constant<-100.0>};
// Nilou's sixth constellation: a share of max HP, capped.
constexpr RealContribution nilouC6{
    nilouC6On, [](const BuildState& s) { return std::min(s.hptotal * 0.0006, 30.0); }};
constexpr RealContribution keqingAristocratic{ownOn<"keqing", &BuildState::keqingaristocraticOn>,
                                              constant<15.0>};
constexpr RealContribution wandererCryo{ownOn<"wanderer", &BuildState::wanderercryoOn>,
                                        constant<20.0>};
constexpr RealContribution foliar{[](const BuildState& s) { return s.weapon == "foliar"; },
                                  refined<F::foliar1>};
constexpr RealContribution alhaithamC6{ownOn<"alhaitham", &BuildState::alhaithamc6On>,
                                       constant<10.0>};
}  // namespace critrate

namespace critdmg {
constexpr RealContribution skywardHarp{on<&BuildState::skywardharppassiveOn>,
                                       refined<F::skywardharp1>};
constexpr RealContribution kujouC6{on<&BuildState::kujouc6On>, constant<60.0>};
// Gorou's sixth constellation needs its own toggle and the matching goroue toggle; gorouc6On alone
// adds nothing to CRIT DMG.
constexpr RealContribution gorouC6Geo1{
    [](const BuildState& s) { return s.gorouc6On && s.goroue1On; }, constant<10.0>};
constexpr RealContribution gorouC6Geo3{
    [](const BuildState& s) { return s.gorouc6On && s.goroue3On; }, constant<30.0>};
constexpr RealContribution faruzanC6{on<&BuildState::faruzanc6On>, constant<40.0>};
// Twice the CRIT Rate share with twice the cap, so both stop growing at the same 50000 HP. At
// 40000 HP this line gives 48 and the CRIT Rate line gives 24.
constexpr RealContribution nilouC6{
    nilouC6On, [](const BuildState& s) { return std::min(s.hptotal * 0.0012, 60.0); }};
// Uses the same toggle as the CRIT Rate line, so switching it on adds 10 CRIT Rate and 70 CRIT DMG
// together.
constexpr RealContribution alhaithamC6{ownOn<"alhaitham", &BuildState::alhaithamc6On>,
                                       constant<70.0>};
}  // namespace critdmg

// Kept out of kCritRateLines because it applies to burst hits alone; crit stores it in
// catchburstCRpercent, and CRtotal does not include it.
constexpr RealContribution catchBurstCritRate{
    [](const BuildState& s) { return s.weapon == "catch"; }, refinedStep<F::catch2>};

namespace shield {
// Shield amounts are Whole constants, since the shield sum is done in integers and becomes a real
// only when stored.
constexpr WholeContribution geoResonance{on<&BuildState::geo2On>, constant<Whole{15}>};
constexpr WholeContribution tenacity4{on<&BuildState::tenacity4pOn>, constant<Whole{30}>};
constexpr WholeContribution bolide2{on<&BuildState::bolide2pOn>, constant<Whole{35}>};
// Golden Majesty's shield strength: Vortex Vanquisher, The Unforged and Memory of Dust.
constexpr WholeContribution goldenMajesty{goldenMajestyShield, refinedWhole<F::vortex2>};
// zhonglieOn is also one of the team buff toggles, so the character test is what limits the stacks
// to Zhongli's own shield strength.
constexpr WholeContribution zhongliResonantWaves{
    ownOn<"zhongli", &BuildState::zhonglieOn>, [](const BuildState& s) -> Whole {
      // The stack count is widened to Whole before multiplying, which keeps the product in 64-bit
      // arithmetic.
      return kZhongliResonantWavesPerStack * Whole{s.zhongliresonantwavesstack};
    }};
}  // namespace shield

namespace healing {
constexpr RealContribution kokomi{[](const BuildState& s) { return s.character == "kokomi"; },
                                  constant<25.0>};
constexpr RealContribution oceanHued2{on<&BuildState::oceanhued2pOn>, constant<15.0>};
constexpr RealContribution moonglow{[](const BuildState& s) { return s.weapon == "moonglow"; },
                                    refinedStep<F::moonglow1>};
constexpr RealContribution maiden2{on<&BuildState::maiden2pOn>, constant<15.0>};
}  // namespace healing

// Not a row of kHealingLines: it fills incominghealbonus, which is kept apart from healbonus and
// joined to it only in healtotal.
constexpr RealContribution maiden4{on<&BuildState::maiden4pOn>, constant<20.0>};

}  // namespace contributions

namespace {

using Line = Contribution<double>;
namespace cr = contributions::critrate;
namespace cd = contributions::critdmg;

// The first two rows read fields that crit writes just before summing. Keep the array size equal
// to the number of rows: one row too many does not compile, and one too few leaves a line with
// null function pointers that sumOf would call.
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

// Mirrors the CRIT Rate list, with stat rows that count only while their slot's toggle is on. The
// sum runs in row order, and reordering real terms can change the last digits of the result.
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
    contributions::shield::geoResonance,
    contributions::shield::tenacity4,
    contributions::shield::bolide2,
    contributions::shield::goldenMajesty,
    contributions::shield::zhongliResonantWaves,
}};

// The main stat row tests the selector itself because a5HBmain is filled whatever main stat is
// chosen; the crit lists instead read fields already set to zero when not selected.
const std::array<Line, 5> kHealingLines{{
    contributions::healing::kokomi,
    contributions::healing::oceanHued2,
    contributions::healing::moonglow,
    {[](const BuildState& s) { return s.artifact5mainstatcat == 7; }, real<&BuildState::a5HBmain>},
    contributions::healing::maiden2,
}};

}  // namespace

// The three weapons share one figure, vortex2, taken at the equipped weapon's refinement; a weapon
// added here would get that figure too.
bool goldenMajestyShield(const BuildState& s) {
  return s.weapon == "vortex" || s.weapon == "unforged" || s.weapon == "memoryofdust";
}

// Must run after hp, because Nilou's lines take a share of hptotal. Each half prepares its weapon
// and artifact parts first, then sums the list that reads them, then adds the base.
void crit(BuildState& s) {
  // CRIT Rate
  s.CRbase = baseCRTable.at(s.character, s.level).value_or(defaultCRbase);
  // A missing curve entry resets this part to zero, so a previous weapon's CRIT Rate does not
  // carry over.
  s.weaponCRpercent = curveAt(s.weapontoCRpercent, s.weaponlv).value_or(0.0);
  // Holds what a CRIT Rate main stat would give at this artifact rarity and level, even when
  // another main stat is selected; a5mainCR is the part that counts.
  s.a5CRmain = variables::a5CRbyLVL(s.cstar, s.clv).value_or(0.0);
  // The selector value 5 means CRIT Rate, 6 CRIT DMG and 7 healing bonus, so at most one of the
  // three contributes.
  s.a5mainCR = s.artifact5mainstatcat == 5 ? s.a5CRmain : 0.0;
  s.CRbonus = sumOf<double>(s, kCritRateLines);
  s.CRtotal = s.CRbase + s.CRbonus;
  s.catchburstCRpercent = contributions::added(s, contributions::catchBurstCritRate);

  // CRIT DMG; without a curve entry the weapon part keeps what weapon selection left
  s.CDbase = baseCDTable.at(s.character, s.level).value_or(defaultCDbase);
  if (const auto cd = curveAt(s.weapontoCDpercent, s.weaponlv)) s.weaponCDpercent = *cd;
  s.a5CDmain = variables::a5CDbyLVL(s.cstar, s.clv).value_or(0.0);
  s.a5mainCD = s.artifact5mainstatcat == 6 ? s.a5CDmain : 0.0;
  s.CDbonus = sumOf<double>(s, kCritDmgLines);
  s.CDtotal = s.CDbase + s.CDbonus;
}

// Each result is assigned afresh from its lines, so repeated runs do not pile up bonuses.
void shieldAndHealing(BuildState& s) {
  // With only geo2On and tenacity4pOn active the integer sum is 15 + 30 = 45, stored as 45.0.
  s.shieldbonus = static_cast<double>(sumOf<Whole>(s, kShieldLines));
  // Has to be set before the healing sum below, whose main stat row reads it.
  s.a5HBmain = variables::a5HBbyLVL(s.cstar, s.clv).value_or(0.0);
  s.healbonus = sumOf<double>(s, kHealingLines);
  s.incominghealbonus = contributions::added(s, contributions::maiden4);
  // With only maiden2pOn and maiden4pOn active, healbonus is 15 and incominghealbonus is 20, so
  // the total is 35.
  s.healtotal = s.healbonus + s.incominghealbonus;
}

}  // namespace buildcalc
