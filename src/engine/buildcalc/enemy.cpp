// The enemy's DEF reduction and its resistance to each element, with the damage multipliers.

#include "engine/buildcalc/enemy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/enemies.h"
#include "engine/variables/team_buffs.h"

namespace buildcalc {

namespace contributions::resistance {
// Decreases are written as positive percentages; enemyResistance subtracts them.
constexpr WholeContribution zhongli{on<&BuildState::zhonglieOn>, constant<Whole{20}>};
constexpr WholeContribution superconduct{on<&BuildState::superconductOn>, constant<Whole{40}>};
// Applies to Pyro, Hydro, Electro and Cryo; the other four lists leave it out.
constexpr WholeContribution viridescent{on<&BuildState::vsetOn>, constant<Whole{40}>};
constexpr WholeContribution deepwood{on<&BuildState::deepwood4On>, constant<Whole{30}>};
constexpr WholeContribution faruzan{on<&BuildState::faruzanqOn>, constant<Whole{30}>};
constexpr WholeContribution geoResonance{on<&BuildState::geo2On>, constant<Whole{20}>};
constexpr WholeContribution ganyuC1{ownOn<"ganyu", &BuildState::ganyuc1On>, constant<Whole{15}>};
constexpr WholeContribution xianglingC1{
    [](const BuildState& s) { return isCharacter(s, "xiangling") && s.xianglingc1On; },
    constant<Whole{15}>};
constexpr WholeContribution xingqiuC2{
    [](const BuildState& s) { return isCharacter(s, "xingqiu") && s.xingqiuc2On; },
    constant<Whole{15}>};
// Listed for both Hydro and Dendro, so one flag lowers two resistances.
constexpr WholeContribution nilouC2{
    [](const BuildState& s) { return isCharacter(s, "nilou") && s.nilouc2On; },
    constant<Whole{35}>};
}  // namespace contributions::resistance

namespace {

// RES decreases are whole percentages.
using Decrease = Contribution<Whole>;
namespace down = contributions::resistance;

// Part of all eight lists, so the typed-in value lowers every resistance alike.
const Decrease kManual{on<&BuildState::manualresdebuffOn>, whole<&BuildState::manualresdebuff>};
// A level without a value takes nothing off.
const Decrease kShenhe{on<&BuildState::shenheqOn>, [](const BuildState& s) -> Whole {
                         return variables::shenheqlvtoratio(s.shenheqlv).value_or(0);
                       }};
// Eula's skill value, cut toward zero.
const Decrease kEula{ownOn<"eula", &BuildState::eulagrimheart1On>,
                     [](const BuildState& s) -> Whole {
                       return static_cast<Whole>(std::trunc(s.eulaIcetideRESDecrease));
                     }};

// The array's type and size are deduced from its entries, so a decrease can be added without
// touching a count, but all entries must have the same type.
const std::array kPhysicalDecreases{down::zhongli, kManual, down::superconduct, kShenhe, kEula};
const std::array kPyroDecreases{down::zhongli, kManual, down::viridescent, down::xianglingC1};
const std::array kHydroDecreases{down::zhongli, kManual, down::viridescent, down::xingqiuC2,
                                 down::nilouC2};
const std::array kDendroDecreases{down::zhongli, kManual, down::deepwood, down::nilouC2};
const std::array kElectroDecreases{down::zhongli, kManual, down::viridescent};
const std::array kAnemoDecreases{down::zhongli, kManual, down::faruzan};
const std::array kCryoDecreases{down::zhongli, kManual, down::viridescent,
                                kShenhe,       kEula,   down::ganyuC1};
const std::array kGeoDecreases{down::zhongli, kManual, down::geoResonance};

struct ElementResistance {
  int EnemyRow::*base;
  int BuildState::*res;
  double BuildState::*factor;
  std::span<const Decrease> decreases;
};

const std::array<ElementResistance, 8> kElements{{
    {&EnemyRow::physical, &BuildState::physicalRES, &BuildState::physicalRESfactor,
     kPhysicalDecreases},
    {&EnemyRow::pyro, &BuildState::pyroRES, &BuildState::pyroRESfactor, kPyroDecreases},
    {&EnemyRow::hydro, &BuildState::hydroRES, &BuildState::hydroRESfactor, kHydroDecreases},
    {&EnemyRow::dendro, &BuildState::dendroRES, &BuildState::dendroRESfactor, kDendroDecreases},
    {&EnemyRow::electro, &BuildState::electroRES, &BuildState::electroRESfactor, kElectroDecreases},
    {&EnemyRow::anemo, &BuildState::anemoRES, &BuildState::anemoRESfactor, kAnemoDecreases},
    {&EnemyRow::cryo, &BuildState::cryoRES, &BuildState::cryoRESfactor, kCryoDecreases},
    {&EnemyRow::geo, &BuildState::geoRES, &BuildState::geoRESfactor, kGeoDecreases},
}};

// Keeps a sum of huge typed-in values within the integer it is stored in.
int saturated(Whole value) {
  // The clamp has to come before the cast, because a value outside the range of int would not
  // survive the narrowing.
  return static_cast<int>(
      std::clamp<Whole>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

double resistanceFactor(int res) {
  // Below zero only half of the resistance counts: -20 gives a factor of 1.1.
  if (res < 0) return 1 - (res / 2.0) / 100;
  // From 0 to 75 the factor falls in a straight line: 30 gives 0.7 and 75 gives 0.25.
  if (res < 76) return 1 - res / 100.0;
  // From 76 on the factor shrinks along a curve that starts just under 0.25, so there is no jump
  // at the border. The product is formed in Whole.
  if (res < 800) return 1 / (hundredths(4 * Whole{res}) + 1);
  // From 800 up the damage is cancelled outright, where the curve would still leave a small
  // remainder.
  return 0.0;
}

void enemyDefReduction(BuildState& s) {
  // Ayaka's part needs both the character and the flag, while Nahida's below needs only the flag
  // and so works for any build.
  Whole total = isCharacter(s, "ayaka") && s.ayakac4On ? buildcalc::kAyakaC4DefDecrease : 0;
  if (s.nahidaconstellation2On1) total += buildcalc::kNahidaC2DefDecrease;
  s.defreductiontotal = saturated(total + s.enemydefinput);
}

void enemyResistance(BuildState& s) {
  // An enemy type outside the table starts from no resistance.
  const EnemyRow* enemy = findEnemy(s.enemytype);
  for (const ElementResistance& element : kElements) {
    // Computed in Whole, so that large manual values can be subtracted before the result is fitted
    // into an int.
    Whole res = enemy != nullptr ? enemy->*element.base : 0;
    // There is no floor at zero. A Physical base of 10 with zhongli and superconduct active ends
    // at -50, which gives a factor of 1.25.
    res -= sumOf<Whole>(s, element.decreases);
    s.*element.res = saturated(res);
    // The factor is taken from the stored, clamped value, so the two fields always agree.
    s.*element.factor = resistanceFactor(s.*element.res);
  }
}

}  // namespace buildcalc
