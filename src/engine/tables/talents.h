#pragma once
// Talent tables: for each character, the value of every talent entry at talent levels 1 to 15.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tables {

inline constexpr int kMinTalentLevel = 1;
inline constexpr int kMaxTalentLevel = 15;

struct TalentRow {
  std::string_view key;
  std::array<double, kMaxTalentLevel> byLevel;  // index 0 is level 1
};

struct TalentTable {
  std::string_view character;
  std::span<const TalentRow> rows;
};

// The 25 tables, one per character key ("diy" has none).
std::span<const TalentTable> talentTables();

// The table of a character, or nothing.
const TalentTable* findTalentTable(std::string_view character);

// The value under `key` at `level`; nothing for an unknown character or key or a level outside
// 1..15.
std::optional<double> talentValue(std::string_view character, std::string_view key, int level);

}  // namespace tables
