/*
 * Gives the main-stat values of artifacts from constant tables. Each public function chooses a
 * table and passes r and l to artifactMainStat, whose result, empty or not, goes back to the
 * caller as it is. Several functions can read one table, so an edit to hpAtkElementPercent reaches
 * seven of them at once. The functions change no state and can be called in any order.
 */
#include "engine/variables/artifact_main_stats.h"

#include "engine/variables/level_lookup.h"

namespace variables {
namespace {

// A table holds two series of six values, the second higher than the first at each place. In the
// first series the sixth value repeats the fifth, here 3571, and this holds in all the tables
// below, so an edit to the fifth value must be made to the sixth as well.
constexpr ArtifactMainStatRow<int> flatHP = {{828, 1377, 2108, 2839, 3571, 3571},
                                             {920, 1530, 2342, 3155, 3967, 4780}};
constexpr ArtifactMainStatRow<int> flatATK = {{54, 90, 137, 185, 232, 232},
                                              {60, 100, 152, 205, 258, 311}};
constexpr ArtifactMainStatRow<double> hpAtkElementPercent = {{8.1, 13.4, 20.6, 27.7, 34.8, 34.8},
                                                             {9, 14.9, 22.8, 30.8, 38.7, 46.6}};
constexpr ArtifactMainStatRow<double> defPhysicalPercent = {{10.1, 16.8, 25.7, 34.6, 43.5, 43.5},
                                                            {11.2, 18.6, 28.6, 38.5, 48.4, 58.3}};
constexpr ArtifactMainStatRow<int> elementalMastery = {{32, 54, 82, 111, 139, 139},
                                                       {36, 60, 91, 123, 155, 187}};
constexpr ArtifactMainStatRow<double> energyRecharge = {{9, 14.9, 22.8, 30.8, 38.7, 38.7},
                                                        {10, 16.6, 25.4, 34.2, 43, 51.8}};
constexpr ArtifactMainStatRow<double> critRate = {{5.4, 9, 13.7, 18.5, 23.2, 23.2},
                                                  {6, 9.9, 15.2, 20.5, 25.8, 31.1}};
constexpr ArtifactMainStatRow<double> critDMG = {{10.8, 17.9, 27.4, 36.9, 46.4, 46.4},
                                                 {12, 19.9, 30.5, 41, 51.6, 62.2}};
constexpr ArtifactMainStatRow<double> healingBonus = {{6.2, 10.3, 15.8, 21.3, 26.8, 26.8},
                                                      {6.9, 11.5, 17.6, 23.7, 29.8, 35.9}};

}  // namespace

// The return type has to follow the table's number type. A fractional result returned as
// std::optional<int> would still compile and would silently lose its fraction.
std::optional<int> a1hpbyLVL(int r, int l) {
  return artifactMainStat(flatHP, r, l);
}
std::optional<int> a2atkbyLVL(int r, int l) {
  return artifactMainStat(flatATK, r, l);
}

std::optional<double> a3HPpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}
std::optional<double> a3atkpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}
std::optional<double> a4HPpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}
std::optional<double> a4atkpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}
std::optional<double> a4ElementDMGpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}
std::optional<double> a5HPpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}
std::optional<double> a5atkpercentbyLVL(int r, int l) {
  return artifactMainStat(hpAtkElementPercent, r, l);
}

std::optional<double> a3defpercentbyLVL(int r, int l) {
  return artifactMainStat(defPhysicalPercent, r, l);
}
std::optional<double> a4defpercentbyLVL(int r, int l) {
  return artifactMainStat(defPhysicalPercent, r, l);
}
std::optional<double> a5defpercentbyLVL(int r, int l) {
  return artifactMainStat(defPhysicalPercent, r, l);
}
// Physical DMG reads the table of DEF, not the one a4ElementDMGpercentbyLVL reads: the highest
// value is 58.3 here against 46.6 there.
std::optional<double> a4PhysicalDMGpercentbyLVL(int r, int l) {
  return artifactMainStat(defPhysicalPercent, r, l);
}

std::optional<int> a3EMbyLVL(int r, int l) {
  return artifactMainStat(elementalMastery, r, l);
}
std::optional<int> a4EMbyLVL(int r, int l) {
  return artifactMainStat(elementalMastery, r, l);
}
std::optional<int> a5EMbyLVL(int r, int l) {
  return artifactMainStat(elementalMastery, r, l);
}

std::optional<double> a3ERpercentbyLVL(int r, int l) {
  return artifactMainStat(energyRecharge, r, l);
}
std::optional<double> a5CRbyLVL(int r, int l) {
  return artifactMainStat(critRate, r, l);
}
std::optional<double> a5CDbyLVL(int r, int l) {
  return artifactMainStat(critDMG, r, l);
}
std::optional<double> a5HBbyLVL(int r, int l) {
  return artifactMainStat(healingBonus, r, l);
}

}  // namespace variables
