/*
 * Turns quotients into percentages and computes the set-bonus rise used by the recharge rows.
 */
#include "dialogs/analysis/gain.h"

#include <cmath>

#include "engine/buildcalc/stat_conversions.h"

namespace lumvarro::analysis {

std::optional<double> gainOf(const Quotient& q) {
  // The negated comparison also catches NaN.
  if (!(q.bottom > 0) || !std::isfinite(q.bottom)) return std::nullopt;
  const double gain = q.share ? q.top / q.bottom : q.top / q.bottom * 100 - 100;
  if (!std::isfinite(gain)) return std::nullopt;
  return gain;
}

double tsubaTerm(bool tsuba, double erTotal, double candidate) {
  if (!tsuba) return 0.0;
  // Both ends are capped: going from 290 to 310 yields 2.5, not 5.
  return buildcalc::tsubaBurstBonus(erTotal + candidate) - buildcalc::tsubaBurstBonus(erTotal);
}

}  // namespace lumvarro::analysis
