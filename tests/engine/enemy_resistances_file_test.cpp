// The enemy table against the game-data file it is generated from, value for value.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "enemy_row_resistances.h"
#include "engine/tables/enemies.h"
#include "tsv_cells.h"

namespace {

// This order is shared by the file's columns from the third on and by enemyRowResistances, so the
// index e means the same element in all of them.
constexpr std::array<const char*, 8> kElements = {"physical", "pyro",  "hydro", "dendro",
                                                  "electro",  "anemo", "cryo",  "geo"};

struct FileRow {
  int id = 0;
  std::string name;
  std::array<int, 8> res{};
};

// The rows of the file; the header is checked, the source and note columns are skipped.
std::vector<FileRow> readFile() {
  std::ifstream file(LUMVARRO_ENEMY_RESISTANCES_TSV);
  // ASSERT cannot be used in a function that returns a value, so a file that fails to open is
  // recorded here and reading goes on, yielding no rows.
  EXPECT_TRUE(file) << LUMVARRO_ENEMY_RESISTANCES_TSV;
  std::string line;
  std::getline(file, line);
  const std::vector<std::string> header = lumvarro::testing::tsvCells(line);
  EXPECT_GE(header.size(), 10u);
  // EXPECT_GE lets a short header through, so the second bound keeps e + 2 inside it.
  for (std::size_t e = 0; e < kElements.size() && e + 2 < header.size(); ++e)
    EXPECT_EQ(header[e + 2], kElements[e]);
  std::vector<FileRow> rows;
  while (std::getline(file, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = lumvarro::testing::tsvCells(line);
    if (cells.size() < 10) {
      ADD_FAILURE() << "short line: " << line;
      continue;
    }
    FileRow row{std::stoi(cells[0]), cells[1], {}};
    for (std::size_t e = 0; e < kElements.size(); ++e) row.res[e] = std::stoi(cells[e + 2]);
    rows.push_back(row);
  }
  return rows;
}

TEST(EnemyResTable, EqualsTheGameDataFileValueForValue) {
  const std::vector<FileRow> rows = readFile();
  // A mismatch has to stop the test, because the loop reads enemyResTable at the file's indexes.
  ASSERT_EQ(rows.size(), enemyResTable.size());
  int compared = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const EnemyRow& enemy = enemyResTable[i];
    EXPECT_EQ(enemy.key, rows[i].id);
    EXPECT_EQ(enemy.name, rows[i].name) << rows[i].id;
    const std::array<int, 8> res = enemyRowResistances(enemy);
    for (std::size_t e = 0; e < kElements.size(); ++e, ++compared)
      EXPECT_EQ(res[e], rows[i].res[e]) << rows[i].id << " " << rows[i].name << " " << kElements[e];
  }
  // 150 rows x 8 elements; two empty tables would pass the size check, and this count catches
  // that.
  EXPECT_EQ(compared, 1200);
}

}  // namespace
