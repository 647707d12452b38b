#pragma once
// Per-character tables keyed by the ten character levels 1, 10, 20, ..., 90.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

inline constexpr std::array<int, 10> characterLevels = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};

// Position of a character level among the ten, or nullopt for any other level.
constexpr std::optional<std::size_t> characterLevelIndex(int level) {
  if (level == 1) return 0;
  if (level >= 10 && level <= 90 && level % 10 == 0) return static_cast<std::size_t>(level / 10);
  return std::nullopt;
}

template <typename T>
struct CharacterLevelRow {
  std::string_view character;
  std::array<T, 10> values;  // by characterLevels
};

// A table of character rows; a character without a row or a level outside the ten finds nothing.
template <typename T>
class CharacterLevelTable {
 public:
  constexpr explicit CharacterLevelTable(std::span<const CharacterLevelRow<T>> rows)
      : rows_(rows) {}

  const CharacterLevelRow<T>* row(std::string_view character) const {
    for (const auto& r : rows_)
      if (r.character == character) return &r;
    return nullptr;
  }

  std::optional<T> at(std::string_view character, int level) const {
    const auto* r = row(character);
    const auto index = characterLevelIndex(level);
    if (r == nullptr || !index) return std::nullopt;
    return r->values[*index];
  }

  std::span<const CharacterLevelRow<T>> rows() const { return rows_; }

 private:
  std::span<const CharacterLevelRow<T>> rows_;
};
