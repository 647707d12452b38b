/*
 * Each conversion takes its source total as an argument and writes nothing to the build, so it can
 * be evaluated at a total the build does not hold.
 */
#include "engine/buildcalc/stat_conversions.h"

#include "engine/tables/talents.h"
#include "engine/tables/weapon_figures.h"

namespace buildcalc {

// The limit is reached at 300: a total of 180 gives 45, and 320 gives 75 rather than 80.
double tsubaBurstBonus(double erTotal) {
  const double bonus = erTotal / 4;
  return bonus < 75 ? bonus : 75.0;
}

// Only the upper end is limited, so a total below 100 gives a negative percentage. At refinement 1
// (share 28, cap 80), a total of 250 gives 150 x 28 / 100 = 42.
double engulfingLightningPercent(const BuildState& s, double erTotal) {
  const long long refinement = s.weaponref;
  const double fromER =
      (erTotal - 100) *
      static_cast<double>(wholeFigure<WeaponFigure::engulfinglightningShare>(refinement)) / 100;
  const long long cap = wholeFigure<WeaponFigure::engulfinglightning1>(refinement);
  return fromER < static_cast<double>(cap) ? fromER : static_cast<double>(cap);
}

double engulfingLightningAtk(const BuildState& s, double erTotal) {
  return s.atkbase / 100.0 * engulfingLightningPercent(s, erTotal);
}

double ittoRoyalDescentAtk(const BuildState& s, double def) {
  return def * s.ittoDEF2ATK / 100;
}

double hutaoParamitaAtk(const BuildState& s, double hpTotal) {
  const auto increase = tables::talentValue("hutao", "paramita atk increase", s.eskilllv);
  if (!increase) return 0.0;
  const double fromHP = hpTotal * *increase / 100;
  // The cast comes before the multiplication, so the product is formed in long long.
  const long long cap = 4 * static_cast<long long>(s.atkbase);
  return fromHP <= static_cast<double>(cap) ? fromHP : static_cast<double>(cap);
}

}  // namespace buildcalc
