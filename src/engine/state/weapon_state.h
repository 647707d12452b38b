#pragma once
// The current weapon's curves by weapon level, replaced whole by each weapon selection.
// Start-up content: the curves of the default weapon "amos"; the other curves start empty.

#include <array>
#include <map>
#include <optional>

// The nineteen weapon levels that key every curve.
inline constexpr std::array<int, 19> weaponLevels = {1,  5,  10, 15, 20, 25, 30, 35, 40, 45,
                                                     50, 55, 60, 65, 70, 75, 80, 85, 90};

using IntCurve = std::map<int, int>;
using RealCurve = std::map<int, double>;

struct WeaponState {
  IntCurve weapontoatk = {{1, 46},   {5, 62},   {10, 82},  {15, 102}, {20, 122},
                          {25, 173}, {30, 194}, {35, 214}, {40, 235}, {45, 287},
                          {50, 308}, {55, 361}, {60, 382}, {65, 435}, {70, 457},
                          {75, 510}, {80, 532}, {85, 586}, {90, 608}};
  RealCurve weapontoatkpercent = {{1, 10.8},  {5, 12.5},  {10, 14.7}, {15, 16.9}, {20, 19.1},
                                  {25, 21.3}, {30, 23.4}, {35, 25.6}, {40, 27.8}, {45, 30.0},
                                  {50, 32.2}, {55, 34.4}, {60, 36.5}, {65, 38.7}, {70, 40.9},
                                  {75, 43.1}, {80, 45.3}, {85, 47.4}, {90, 49.6}};
  RealCurve weapontodefpercent;
  RealCurve weapontoHPpercent;
  RealCurve weapontoERpercent;
  RealCurve weapontoCRpercent;
  RealCurve weapontoCDpercent;
  RealCurve weapontoPhysicalDMGpercent;
  RealCurve weapontoPyroDMGpercent;
  RealCurve weapontoHydroDMGpercent;
  RealCurve weapontoCryoDMGpercent;
  RealCurve weapontoElectroDMGpercent;
  RealCurve weapontoAnemoDMGpercent;
  RealCurve weapontoGeoDMGpercent;
  RealCurve weapontoDendroDMGpercent;  // no weapon writes it: stays empty
  IntCurve weapontoEM;
};

// The curve's value at a weapon level, or nullopt when the curve has no entry there.
template <typename Curve>
auto curveAt(const Curve& curve, int weaponLevel) -> std::optional<typename Curve::mapped_type> {
  if (auto it = curve.find(weaponLevel); it != curve.end()) return it->second;
  return std::nullopt;
}
