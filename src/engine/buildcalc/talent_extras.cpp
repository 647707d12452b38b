#include "engine/buildcalc/talent_extras.h"

#include <algorithm>

namespace buildcalc {

double alhaithamMysteriesValue(const BuildState& s) {
  return std::min(s.EMtotal * 0.1, 100.0);
}

double alhaithamMysteriesBonus(const BuildState& s) {
  return s.alhaithammysteriesOn ? alhaithamMysteriesValue(s) : 0.0;
}

}  // namespace buildcalc
