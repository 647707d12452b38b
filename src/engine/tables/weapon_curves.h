#pragma once
// The base-ATK curves and secondary series that the weapon rows name, by weapon level.

#include <array>
#include <map>
#include <span>
#include <string_view>

#include "engine/state/weapon_state.h"

// One value per weapon level (the 19 of weaponLevels, ascending), with the label the weapon rows
// use for it ("46-608", "36.8a", "EM 165").
template <typename T>
struct LevelSeries {
  std::string_view label;
  std::array<T, weaponLevels.size()> values;
};

using AtkCurve = LevelSeries<int>;       // base ATK
using RealSeries = LevelSeries<double>;  // percent secondary stats
using EmSeries = LevelSeries<int>;       // Elemental Mastery points

// A fresh weapon curve of the build state holding the series at its 19 levels.
template <typename T>
std::map<int, T> toCurve(const LevelSeries<T>& series) {
  std::map<int, T> curve;
  for (std::size_t i = 0; i < weaponLevels.size(); ++i)
    curve.emplace(weaponLevels[i], series.values[i]);
  return curve;
}

namespace weaponcurves {

// The 11 base-ATK curves; a letter tells apart two curves with the same ends.
extern const AtkCurve atk38to354a;
extern const AtkCurve atk38to354b;
extern const AtkCurve atk39to401;
extern const AtkCurve atk41to454;
extern const AtkCurve atk42to510a;
extern const AtkCurve atk42to510b;
extern const AtkCurve atk44to542;
extern const AtkCurve atk44to565;
extern const AtkCurve atk46to608;
extern const AtkCurve atk48to674;
extern const AtkCurve atk49to741;

// The 23 percent series, named by their value at level 90.
extern const RealSeries s20_7;
extern const RealSeries s22_1;
extern const RealSeries s23_4;
extern const RealSeries s27_6;
extern const RealSeries s30_6;
extern const RealSeries s31_2;
extern const RealSeries s33_1;
extern const RealSeries s34_5;
extern const RealSeries s35_2;
extern const RealSeries s36_8a;
extern const RealSeries s36_8b;
extern const RealSeries s41_3a;
extern const RealSeries s41_3b;
extern const RealSeries s44_1;
extern const RealSeries s45_9;
extern const RealSeries s46_9;
extern const RealSeries s49_6;
extern const RealSeries s51_7;
extern const RealSeries s55_1;
extern const RealSeries s61_3;
extern const RealSeries s66_2;
extern const RealSeries s69_0;
extern const RealSeries s88_2;

// The 5 Elemental Mastery series.
extern const EmSeries em165;
extern const EmSeries em187;
extern const EmSeries em198;
extern const EmSeries em221;
extern const EmSeries em265;

// Every curve and series, in the order above.
std::span<const AtkCurve* const> allAtkCurves();
std::span<const RealSeries* const> allRealSeries();
std::span<const EmSeries* const> allEmSeries();

}  // namespace weaponcurves
