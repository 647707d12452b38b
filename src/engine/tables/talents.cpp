/*
 * Looks up a talent value in two scans, first for the character's table and then for the key
 * within it; a miss at either stage yields nothing.
 */
#include "engine/tables/talents.h"

#include <algorithm>

namespace tables {

const TalentTable* findTalentTable(std::string_view character) {
  const auto all = talentTables();
  const auto it = std::find_if(all.begin(), all.end(), [character](const TalentTable& table) {
    return table.character == character;
  });
  return it == all.end() ? nullptr : &*it;
}

std::optional<double> talentValue(std::string_view character, std::string_view key, int level) {
  if (level < kMinTalentLevel || level > kMaxTalentLevel) return std::nullopt;
  const TalentTable* table = findTalentTable(character);
  if (table == nullptr) return std::nullopt;
  for (const TalentRow& row : table->rows) {
    // The level was checked on entry, so the index stays within 0 to 14; level 1 reads index 0.
    if (row.key == key) return row.byLevel[static_cast<std::size_t>(level - kMinTalentLevel)];
  }
  return std::nullopt;
}

}  // namespace tables
