#pragma once
// The frame of a closed-form card's target: its crit rate and crit damage, its DMG-bonus sum and
// the enemy's RES to its element.

#include "dialogs/analysis/analysis_card_defs.h"

namespace lumvarro::analysis {

inline Target closedForm(const BuildState& s, double critRate, double bonusSum, int res) {
  Target target;
  target.s = &s;
  target.critRate = critRate;
  target.critDmg = s.CDtotal;
  target.bonusSum = bonusSum;
  target.res = res;
  return target;
}

// 1 + the given DMG-bonus percents / 100, added left to right.
inline double bonusSum(double first, double second, double third) {
  return 1 + first / 100 + second / 100 + third / 100;
}

}  // namespace lumvarro::analysis
