#pragma once
// The damage multiplier of an enemy resistance.

namespace buildcalc {

// Multiplier of a whole-percent resistance: 1 - res/200 below 0, 1 - res/100 up to 75,
// 1 / (4 res/100 + 1) from 76 to 799, and 0.0 (immune) from 800 on.
double resistanceFactor(int res);

}  // namespace buildcalc
