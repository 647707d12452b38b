#pragma once
// Generic look-ups of the constant level tables.

#include <array>
#include <cstddef>
#include <optional>

namespace variables {

// Value of a table keyed 1, 2, ..., N (talent level, party size, character level).
template <typename T, std::size_t N>
constexpr std::optional<T> valueFromKey1(const std::array<T, N>& values, int key) {
  if (key < 1 || key > static_cast<int>(N)) return std::nullopt;
  return values[static_cast<std::size_t>(key - 1)];
}

inline constexpr std::array<int, 6> artifactLevels = {1, 4, 8, 12, 16, 20};

// An artifact main stat by artifact level 1, 4, 8, 12, 16, 20, for 4-star and 5-star pieces.
template <typename T>
struct ArtifactMainStatRow {
  std::array<T, 6> fourStar;
  std::array<T, 6> fiveStar;
};

template <typename T>
constexpr std::optional<T> artifactMainStat(const ArtifactMainStatRow<T>& row, int rarity,
                                            int level) {
  const std::array<T, 6>* values = rarity == 4   ? &row.fourStar
                                   : rarity == 5 ? &row.fiveStar
                                                 : nullptr;
  if (values == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < artifactLevels.size(); ++i)
    if (artifactLevels[i] == level) return (*values)[i];
  return std::nullopt;
}

}  // namespace variables
