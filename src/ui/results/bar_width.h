#pragma once
// Bar widths in logical pixels, computed in the order written. The scales run from 1 to 10.

#include <cmath>

namespace lumvarro::results {

inline constexpr int kDefaultDmgScale = 10;
inline constexpr int kDefaultStatScale = 10;

// A damage figure: 10,000 draws 200 at scale 10.
inline double damageBarWidth(double figure, int dmgScale) {
  return figure / 50 * dmgScale / 10;
}
// A flat stat (ATK, DEF, Elemental Mastery): 700 draws 100 at scale 10.
inline double statBarWidth(double value, int statScale) {
  return value / 7 * statScale / 10;
}
// HP: 15,000 draws 200 at scale 10.
inline double hpBarWidth(double value, int statScale) {
  return value / 75 * statScale / 10;
}
// A percentage, at any scale: 100 draws 200.
inline double percentBarWidth(double value) {
  return value * 2;
}

// The width a bar is drawn with: a negative or non-finite width draws nothing.
inline double drawnWidth(double width) {
  return std::isfinite(width) && width > 0 ? width : 0.0;
}

}  // namespace lumvarro::results
