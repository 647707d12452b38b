#pragma once
// The kinds that describe one hit.

#include <array>
#include <cstddef>

#include "engine/variables/artifact_sub_stats.h"

enum class Element { pyro, hydro, electro, cryo, anemo, geo, dendro, physical };
enum class AttackKind { normal, charged, plunge, skill, burst, other };
enum class CritMode { nc, c, exp };  // non-critical, critical, expected

// The stat a scaling term multiplies; "fix" is a flat amount.
enum class TermType { allatk, alldef, allHP, allEM, fix };

// The panel analysis's hypothetical bonuses, each raising one stat for one call.
enum class Probe { none, atk10, atk58, cr10, cr39, cd10, cd78, dmg10, em100, em23 };

// The share a percent with at most one decimal names, as the double nearest to it: 5.8 -> 0.058.
// Dividing by 100 rounds a second time and can land one step off (5.8 / 100 does).
constexpr double shareOfPercent(double percent) {
  return static_cast<double>(static_cast<long long>(percent * 10 + 0.5)) / 1000;
}

// What a probe adds. `figure` is the amount as the player reads it, a percent where `percent`
// ("+5.8%" is 5.8); the damage formula adds base ATK x `figure` / 100 for an ATK probe. `amount`
// is the bonus in the unit of the sum it joins: a share of base ATK, CRIT points, a share of DMG
// bonus or Elemental Mastery; the formula adds it for the other probes.
struct ProbeAmount {
  double figure = 0.0;
  bool percent = false;
  double amount = 0.0;
};

namespace probe_amounts {
constexpr ProbeAmount percentShare(double figure) {
  return {figure, true, shareOfPercent(figure)};
}
constexpr ProbeAmount percentPoints(double figure) {
  return {figure, true, figure};
}
constexpr ProbeAmount points(double figure) {
  return {figure, false, figure};
}
inline constexpr variables::ArtifactSubStatFigures kRoll = variables::kArtifactSubStatLargestRoll;
}  // namespace probe_amounts

// By `Probe`, in its order.
inline constexpr std::array<ProbeAmount, 10> kProbeAmounts{
    ProbeAmount{},
    probe_amounts::percentShare(10),
    probe_amounts::percentShare(probe_amounts::kRoll.atkPercent),
    probe_amounts::percentPoints(10),
    probe_amounts::percentPoints(probe_amounts::kRoll.critRate),
    probe_amounts::percentPoints(10),
    probe_amounts::percentPoints(probe_amounts::kRoll.critDmg),
    probe_amounts::percentShare(10),
    probe_amounts::points(100),
    probe_amounts::points(probe_amounts::kRoll.em)};
static_assert(kProbeAmounts.size() == static_cast<std::size_t>(Probe::em23) + 1);

constexpr const ProbeAmount& probeAmount(Probe probe) {
  return kProbeAmounts[static_cast<std::size_t>(probe)];
}
