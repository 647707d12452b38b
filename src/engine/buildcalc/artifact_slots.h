#pragma once
// Artifact pieces as data: which members hold a piece's rarity, level and main-stat code, and
// the parts a percent main stat or percent sub stat adds to a stat.

#include <optional>
#include <span>

#include "engine/state/build_state.h"

namespace buildcalc {

struct ArtifactPiece {
  int BuildState::*rarity;
  int BuildState::*level;
  int BuildState::*mainStatCode;  // nullptr for the flower and the plume
};

inline constexpr ArtifactPiece kFlower{&BuildState::fstar, &BuildState::flv, nullptr};
inline constexpr ArtifactPiece kPlume{&BuildState::pstar, &BuildState::plv, nullptr};
inline constexpr ArtifactPiece kSands{&BuildState::sstar, &BuildState::slv,
                                      &BuildState::artifact3mainstatcat};
inline constexpr ArtifactPiece kGoblet{&BuildState::gstar, &BuildState::glv,
                                       &BuildState::artifact4mainstatcat};
inline constexpr ArtifactPiece kCirclet{&BuildState::cstar, &BuildState::clv,
                                        &BuildState::artifact5mainstatcat};

// Main-stat value of a piece at its rarity and level; a missing entry gives nothing.
template <typename T>
T mainStatValue(const BuildState& s, const ArtifactPiece& piece,
                std::optional<T> (*table)(int rarity, int level)) {
  return table(s.*piece.rarity, s.*piece.level).value_or(T{});
}

inline bool carries(const BuildState& s, const ArtifactPiece& piece, int code) {
  return piece.mainStatCode != nullptr && s.*piece.mainStatCode == code;
}

// A percent main stat of sands, goblet or circlet: its table value, and the points it adds to a
// stat while the piece carries it.
struct PercentMainStat {
  ArtifactPiece piece;
  std::optional<double> (*table)(int rarity, int level);
  double BuildState::*percent;  // e.g. a3HPpercentmain
  double BuildState::*points;   // e.g. a3mainHP
};

// percent = table value; points = base x percent / 100 while the piece's code is `code`.
inline void applyPercentMainStats(BuildState& s, int base, int code,
                                  std::span<const PercentMainStat> stats) {
  for (const auto& stat : stats) {
    s.*stat.percent = mainStatValue(s, stat.piece, stat.table);
    s.*stat.points = carries(s, stat.piece, code) ? base * (s.*stat.percent) / 100 : 0.0;
  }
}

// A percent sub stat of one piece and the points it adds to a stat.
struct PercentSubStat {
  bool BuildState::*on;
  double BuildState::*percent;  // e.g. stat1hppercent
  double BuildState::*points;   // e.g. stat1hppercentHP
};

// points = base x percent / 100 while the toggle is on, else 0.0.
inline void applyPercentSubStats(BuildState& s, int base, std::span<const PercentSubStat> stats) {
  for (const auto& stat : stats) s.*stat.points = s.*stat.on ? base * (s.*stat.percent) / 100 : 0.0;
}

}  // namespace buildcalc
