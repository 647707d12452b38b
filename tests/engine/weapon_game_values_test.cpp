// The weapons' curves against the game's values: every weapon at every weapon level against the
// file that tools/gamedata/weapons.js writes from the game data, and the values where weapons of
// like curves part, by name.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/buildcalc/weapon_selection.h"
#include "engine/tables/weapon_table.h"
#include "tsv_cells.h"
#include "weapon_curve_values.h"

namespace weapon_game_values_test {

// What selecting `weapon` gives in the named curve at `level` (-1: no entry).
double selectedValue(const std::string& weapon, const std::string& curve, int level) {
  BuildState s;
  buildcalc::weaponstatcontrol(s, weapon);
  return valueAt(s, curve, level);
}

struct FileRow {
  std::string key;
  int level = 0;
  int atk = 0;
  std::string curve;
  double value = 0.0;
};

// The rows of the file: key, name, level, atk, curve, value; the header is checked.
std::vector<FileRow> readFile() {
  std::ifstream file(LUMVARRO_WEAPON_VALUES_TSV);
  EXPECT_TRUE(file) << LUMVARRO_WEAPON_VALUES_TSV;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "key\tname\tlevel\tatk\tcurve\tvalue");
  std::vector<FileRow> rows;
  while (std::getline(file, line)) {
    const std::vector<std::string> cells = lumvarro::testing::tsvCells(line);
    if (cells.size() != 6) {
      ADD_FAILURE() << "not six cells: " << line;
      continue;
    }
    rows.push_back(
        {cells[0], std::stoi(cells[2]), std::stoi(cells[3]), cells[4], std::stod(cells[5])});
  }
  return rows;
}

TEST(WeaponGameValues, EveryWeaponEqualsTheGameDataFileAtEveryLevel) {
  const std::vector<FileRow> rows = readFile();
  ASSERT_EQ(rows.size(), weaponRows().size() * weaponLevels.size());
  std::set<std::string> weapons;
  for (const FileRow& row : rows) {
    weapons.insert(row.key);
    EXPECT_EQ(selectedValue(row.key, "atk", row.level), row.atk) << row.key << " " << row.level;
    EXPECT_EQ(selectedValue(row.key, row.curve, row.level), row.value)
        << row.key << " " << row.curve << " " << row.level;
  }
  std::set<std::string> tableWeapons;
  for (const WeaponRow& row : weaponRows()) tableWeapons.emplace(row.key);
  EXPECT_EQ(weapons, tableWeapons);
}

// Where a weapon's game values part from those of weapons with a like curve: the game's values,
// rounded as the curves are (level 25 lies after the first ascension, at 20).
TEST(WeaponGameValues, WhereLikeCurvesPartEachWeaponHasTheGamesValue) {
  struct Case {
    const char* weapon;
    const char* curve;
    int level;
    double expected;
  };
  const Case cases[] = {
      {"magicguide", "atk", 25, 117},  // 116.94
      {"blacktassel", "atk", 25, 117},
      {"prototypecrescent", "atk", 55, 309},  // 309.27
      {"ironsting", "atk", 55, 309},
      {"thestringless", "atk", 55, 309},
      {"wanderingevenstar", "atk", 55, 309},
      {"theviridescenthunt", "atk", 55, 309},
      {"deathmatch", "CRpercent", 1, 8.0},
      {"prototypecrescent", "atkpercent", 75, 35.9},  // 35.892
      {"slingshot", "CRpercent", 70, 25.7},           // 25.7448
      {"harbinger", "CDpercent", 30, 22.1},           // 22.1442
      {"harbinger", "CDpercent", 45, 28.3},           // 28.3254
      {"harbinger", "CDpercent", 55, 32.4},           // 32.4462
      {"harbinger", "CDpercent", 60, 34.5},           // 34.5066
      {"harbinger", "CDpercent", 70, 38.6},           // 38.6172
      {"harbinger", "CDpercent", 80, 42.7},           // 42.738
      {"harbinger", "CDpercent", 85, 44.8},           // 44.7984
  };
  for (const Case& c : cases) {
    EXPECT_EQ(selectedValue(c.weapon, c.curve, c.level), c.expected)
        << c.weapon << " " << c.curve << " " << c.level;
  }
}

}  // namespace weapon_game_values_test
