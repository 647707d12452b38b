/*
 * Pins the static game tables: characters, their level-based stats, their ascension bonuses and
 * the enemy resistances. Character keys link the tables, so several tests walk characterTable and
 * look each key up in the stat tables. A lookup that finds nothing gives a null pointer or an
 * empty optional, and a default value is applied by the caller. Selected rows are compared in
 * full, while whole-table loops check rules such as unique keys, bounds and rising values.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "enemy_row_resistances.h"
#include "engine/tables/ascension.h"
#include "engine/tables/base_stats.h"
#include "engine/tables/characters.h"
#include "engine/tables/enemies.h"

namespace {

using Ten = std::array<double, 10>;

TEST(CharacterTable, ListsTheCharactersInTableOrder) {
  const std::vector<std::string_view> order = {
      "ganyu",     "yoimiya",  "ayaka",     "raiden", "eula",    "hutao",     "itto",
      "xiao",      "zhongli",  "yae",       "ayato",  "xingqiu", "xiangling", "yelan",
      "tartaglia", "kokomi",   "tighnari",  "nilou",  "cyno",    "nahida",    "keqing",
      "fischl",    "wanderer", "alhaitham", "dehya",  "diy"};
  // Equal sizes are asserted first because the loop indexes both lists with the same i.
  ASSERT_EQ(characterTable.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(characterTable[i].key, order[i]);
}

TEST(CharacterTable, RowsHoldTheirFields) {
  const CharacterRow* raiden = findCharacter("raiden");
  ASSERT_NE(raiden, nullptr);
  EXPECT_EQ(raiden->element, "electro");
  EXPECT_EQ(raiden->wtype, "polearm");
  EXPECT_EQ(raiden->color, 3);
  EXPECT_EQ(raiden->en, "Raiden Shogun");
  EXPECT_EQ(raiden->energy, 90);
  EXPECT_EQ(raiden->tcolor, "purple");
  EXPECT_EQ(raiden->iconimage, "images/raiden.png");
  EXPECT_EQ(raiden->splashimage, "images/Character_Raiden_Shogun_Portrait.png");

  const CharacterRow* diy = findCharacter("diy");
  ASSERT_NE(diy, nullptr);
  EXPECT_EQ(diy->element, "diy");
  EXPECT_EQ(diy->wtype, "diy");
  EXPECT_EQ(diy->color, 17);
  EXPECT_EQ(diy->en, "Custom Character");
  EXPECT_EQ(diy->energy, 0);
  EXPECT_EQ(diy->tcolor, "grey");

  const CharacterRow* alhaitham = findCharacter("alhaitham");
  ASSERT_NE(alhaitham, nullptr);
  EXPECT_EQ(alhaitham->splashimage, "images/alhatham_078_gacha_splash.png");
  EXPECT_EQ(alhaitham->tcolor, "light green");

  for (const auto& row : characterTable) EXPECT_FALSE(row.spoiler) << row.key;
  // Keys are matched with their exact case, so the display form of a name finds nothing.
  EXPECT_EQ(findCharacter("Ganyu"), nullptr);
  EXPECT_EQ(findCharacter(""), nullptr);
}

TEST(ThemeIdToCharacter, GivesTheCharacterOfEachThemeIndex) {
  // Theme order is not table order: hutao is 4 and eula 5 here while the table lists eula first,
  // and diy is 17 here but last in the table. Stored ids therefore cannot be used as table
  // positions.
  const std::array<std::string_view, 26> byThemeId = {
      "ganyu",     "yoimiya", "ayaka",    "raiden",    "hutao",   "eula",      "itto",
      "xiao",      "zhongli", "yae",      "ayato",     "xingqiu", "xiangling", "yelan",
      "tartaglia", "kokomi",  "tighnari", "diy",       "nilou",   "cyno",      "nahida",
      "keqing",    "fischl",  "wanderer", "alhaitham", "dehya"};
  for (int id = 0; id < 26; ++id) EXPECT_EQ(themeIdToCharacter(id), byThemeId[id]) << id;
  EXPECT_EQ(themeIdToCharacter(-1), std::nullopt);
  EXPECT_EQ(themeIdToCharacter(26), std::nullopt);
}

TEST(ThemeIdToCharacter, IsTheInverseOfColor) {
  std::set<int> colors;
  for (const auto& row : characterTable) {
    // The insert fails on a repeated colour. With 26 different colours that each lead back to
    // their own row, colour and theme index stay a one-to-one mapping.
    EXPECT_TRUE(colors.insert(row.color).second) << row.key;
    EXPECT_EQ(themeIdToCharacter(row.color), row.key);
  }
  EXPECT_EQ(colors.size(), 26u);
}

// Compares one character's row with ten values in the order of characterLevels. Values arrive as
// doubles and are cast to the table's type, so one helper serves both int and double tables; a
// fraction passed for an int table would be cut off. The ASSERT leaves only this helper, and the
// calling test continues with its next row.
template <typename T>
void expectRow(const CharacterLevelTable<T>& table, std::string_view character, const Ten& values) {
  for (std::size_t i = 0; i < characterLevels.size(); ++i) {
    const auto value = table.at(character, characterLevels[i]);
    ASSERT_TRUE(value.has_value()) << character << " level " << characterLevels[i];
    EXPECT_EQ(*value, static_cast<T>(values[i])) << character << " level " << characterLevels[i];
  }
}

TEST(BaseStatTables, TellingRows) {
  expectRow(baseHPTable, "ganyu", {763, 1335, 1978, 3282, 3939, 5066, 6355, 7495, 8643, 9797});
  expectRow(baseATKTable, "ganyu", {26, 46, 68, 112, 135, 173, 217, 256, 295, 335});
  expectRow(baseDEFTable, "ganyu", {49, 86, 127, 211, 253, 326, 409, 482, 556, 630});
  expectRow(baseHPTable, "hutao", {1211, 2120, 3141, 5210, 6253, 8042, 10089, 11899, 13721, 15552});
  expectRow(baseATKTable, "hutao", {8, 15, 21, 36, 43, 55, 69, 81, 94, 106});
  expectRow(baseDEFTable, "hutao", {68, 119, 177, 294, 352, 453, 568, 670, 773, 876});
  // Ten{} is ten zeros: the custom character has rows in all three tables, but they add nothing.
  for (const auto* table : {&baseHPTable, &baseATKTable, &baseDEFTable})
    expectRow(*table, "diy", Ten{});
}

// Level 10 holds the game's level-10 value, level 30 its value after the first ascension, each
// rounded to the nearest whole number (genshin-db 5.2.12: stats(10) and stats(30, '+'); Nahida
// has 1412.20, 40.76, 85.91 and 3470.74, 100.16, 211.13).
TEST(BaseStatTables, LevelsTenAndThirtyHoldTheGamesValues) {
  struct Case {
    std::string_view character;
    std::array<int, 3> at10;  // HP, ATK, DEF
    std::array<int, 3> at30;
  };
  const Case cases[] = {
      {"yoimiya", {1385, 44, 84}, {3405, 108, 206}},
      {"raiden", {1759, 46, 108}, {4324, 113, 264}},
      {"zhongli", {2003, 34, 101}, {4923, 84, 247}},
      {"nahida", {1412, 41, 86}, {3471, 100, 211}},
      {"fischl", {1343, 36, 87}, {3191, 85, 206}},
      {"tartaglia", {1786, 41, 111}, {4390, 101, 273}},
  };
  // The index i picks both the table and the expected number, so this order must stay HP, ATK, DEF
  // as in the case arrays.
  const std::array<const CharacterLevelTable<int>*, 3> tables = {&baseHPTable, &baseATKTable,
                                                                 &baseDEFTable};
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
      EXPECT_EQ(tables[i]->at(c.character, 10), c.at10[i]) << c.character << " stat " << i;
      EXPECT_EQ(tables[i]->at(c.character, 30), c.at30[i]) << c.character << " stat " << i;
    }
  }
}

TEST(BaseStatTables, EveryCharacterHasTenLevelsWithinBounds) {
  struct Bounds {
    const CharacterLevelTable<int>* table;
    int low;
    int high;
  };
  // The limits are tight, so a new character may need them widened. For example, 763 is ganyu's
  // first HP value and 8 is hutao's first ATK value.
  const Bounds bounds[] = {
      {&baseHPTable, 763, 15675}, {&baseATKTable, 8, 349}, {&baseDEFTable, 43, 959}};
  for (const auto& [table, low, high] : bounds) {
    // Equal counts, together with finding a row for each character below, leave no room for a row
    // that belongs to no listed character.
    EXPECT_EQ(table->rows().size(), characterTable.size());
    for (const auto& character : characterTable) {
      const auto* row = table->row(character.key);
      ASSERT_NE(row, nullptr) << character.key;
      for (int value : row->values) {
        // The custom character is held to exact zeros, since its values would fall below every
        // lower limit.
        if (character.key == "diy") {
          EXPECT_EQ(value, 0);
        } else {
          EXPECT_GE(value, low) << character.key;
          EXPECT_LE(value, high) << character.key;
        }
      }
      // Base stats never fall as the level rises.
      for (std::size_t i = 1; i < row->values.size(); ++i)
        EXPECT_LE(row->values[i - 1], row->values[i]) << character.key;
    }
  }
}

TEST(BaseStatTables, CritAndEnergyRowsBelongToTheirCharactersOnly) {
  // The bonus starts at the sixth level and repeats at the eighth: 5 + 4.8 = 9.8, then 5 + 9.6 =
  // 14.6 twice, up to 5 + 19.2 = 24.2. The crit damage steps are twice as large, ending at 50 +
  // 38.4 = 88.4.
  const Ten critRate = {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2};
  const Ten critDMG = {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4};
  const std::set<std::string_view> crKeys = {"yoimiya", "itto", "xiao", "yae", "yelan", "wanderer"};
  const std::set<std::string_view> cdKeys = {"ganyu", "ayaka", "hutao", "eula",
                                             "ayato", "cyno",  "keqing"};
  EXPECT_EQ(baseCRTable.rows().size(), 6u);
  EXPECT_EQ(baseCDTable.rows().size(), 7u);
  EXPECT_EQ(baseERTable.rows().size(), 1u);
  for (const auto& character : characterTable) {
    // Comparing presence on both sides catches a missing row as well as one that should not exist.
    // The size checks above also catch rows whose key is not a character.
    EXPECT_EQ(baseCRTable.row(character.key) != nullptr, crKeys.contains(character.key));
    EXPECT_EQ(baseCDTable.row(character.key) != nullptr, cdKeys.contains(character.key));
    EXPECT_EQ(baseERTable.row(character.key) != nullptr, character.key == "raiden");
  }
  for (auto key : crKeys) expectRow(baseCRTable, key, critRate);
  for (auto key : cdKeys) expectRow(baseCDTable, key, critDMG);
  expectRow(baseERTable, "raiden", {100, 100, 100, 100, 100, 108, 116, 116, 124, 132});
  // Characters without a row get the shared base through value_or. The tables hold totals that
  // already include the base, so it must not be added to a row that was found.
  EXPECT_EQ(baseCRTable.at("diy", 90).value_or(defaultCRbase), 5.0);
  EXPECT_EQ(baseCDTable.at("diy", 90).value_or(defaultCDbase), 50.0);
  EXPECT_EQ(baseERTable.at("ganyu", 90).value_or(defaultERbase), 100.0);
}

TEST(AscensionTables, RowsAndCharactersWithoutARow) {
  const Ten to28_8 = {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8};
  for (auto key : {"nilou", "dehya"}) expectRow(ascensionHPTable, key, to28_8);
  for (auto key : {"tartaglia", "kokomi"}) expectRow(ascensionHydroTable, key, to28_8);
  expectRow(ascensionGeoTable, "zhongli", to28_8);
  for (auto key : {"tighnari", "alhaitham"}) expectRow(ascensionDendroTable, key, to28_8);
  for (auto key : {"xingqiu", "fischl"})
    expectRow(ascensionATKTable, key, {0, 0, 0, 0, 0, 6, 12, 12, 18, 24});
  expectRow(ascensionEMTable, "xiangling", {0, 0, 0, 0, 0, 24, 48, 48, 72, 96});
  // These fit steps of 28.8 rounded to whole numbers: 57.6 becomes 58, 86.4 becomes 86 and 115.2
  // becomes 115. Rounding one step and multiplying it would give 87 and 116 instead.
  expectRow(ascensionEMTable, "nahida", {0, 0, 0, 0, 0, 29, 58, 58, 86, 115});
  EXPECT_EQ(ascensionEMTable.rows().size(), 2u);
  EXPECT_EQ(ascensionGeoTable.rows().size(), 1u);
  // A character without this bonus gives an empty optional, not 0, which keeps it apart from a row
  // that is still 0 at low levels.
  EXPECT_EQ(ascensionEMTable.at("ganyu", 90), std::nullopt);
  EXPECT_EQ(ascensionHPTable.at("hutao", 90), std::nullopt);
}

TEST(CharacterLevelTables, LookUpsOutsideTheDomainFindNothing) {
  // Only the exact levels of characterLevels are found; values in between, such as 55 or 89, are
  // not interpolated or rounded.
  for (int level : {0, 2, 9, 15, 55, 89, 91, 100, -10})
    EXPECT_EQ(baseHPTable.at("ganyu", level), std::nullopt) << level;
  EXPECT_EQ(baseHPTable.at("nobody", 90), std::nullopt);
  EXPECT_EQ(baseCDTable.at("ganyu", 85), std::nullopt);
  EXPECT_EQ(ascensionEMTable.at("nahida", 0), std::nullopt);
}

// The resistances have to follow the order that enemyRowResistances returns, because the arrays
// are compared as a whole.
struct EnemyCase {
  int key;
  const char* name;
  std::array<int, 8> res;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo
};

TEST(EnemyResTable, TellingRows) {
  const EnemyCase cases[] = {
      {1, "Hilichurl", {10, 10, 10, 10, 10, 10, 10, 10}},
      {2, "Ruin Guard", {70, 10, 10, 10, 10, 10, 10, 10}},
      {3, "Treasure Hoarder", {-20, 10, 10, 10, 10, 10, 10, 10}},
      {4, "Andrius, Dominator of Wolves", {10, 10, 10, 10, 10, 999, 999, 10}},
      {5, "Pyro Slime", {10, 999, 10, 10, 10, 10, 10, 10}},
      {25, "Fatui Skirmisher(Shielded)", {80, 110, 110, 110, 110, 110, 110, 110}},
      {59, "Perpetual Mechanical Array(Stunned)", {20, -40, -40, -40, -40, -40, -40, -40}},
      {97, "Childe Phase1(Normal)", {0, 0, 50, 0, 0, 0, 0, 0}},
      {105,
       "Magatsu Mitake Narukami no Mikoto(Baleful Shadowlord)",
       {210, 210, 210, 210, 210, 210, 210, 210}},
      {148,
       "Everlasting Lord of Arcane Wisdom(Phase 2 Shielded)",
       {230, 230, 230, 230, 290, 230, 230, 230}},
      {149,
       "Everlasting Lord of Arcane Wisdom(Phase 2 Paralyzed)",
       {-140, -140, -140, -140, -80, -140, -140, -140}},
      {150, "Setekh Wenut", {25, 25, 25, 25, 25, 60, 25, 25}},
  };
  for (const auto& c : cases) {
    const EnemyRow* enemy = findEnemy(c.key);
    // ASSERT ends the test before a null row can be dereferenced in the checks below.
    ASSERT_NE(enemy, nullptr) << c.key;
    EXPECT_EQ(enemy->name, c.name);
    EXPECT_EQ(enemyRowResistances(*enemy), c.res) << c.key;
  }
}

TEST(EnemyResTable, NamesKeepTheirExactSpelling) {
  EXPECT_EQ(findEnemy(129)->name, "Whirling Cyro Fungus");
  EXPECT_EQ(findEnemy(41)->name, "Abyss Heralds");
  EXPECT_EQ(findEnemy(136)->name, "Algorithm of Semi-Intransient Matrix of Overseer Network");
  EXPECT_EQ(findEnemy(111)->name, "Shadowy Husk: Line Breaker");
}

TEST(EnemyResTable, HasOneHundredFiftyNamedRowsWithoutGaps) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < enemyResTable.size(); ++i) {
    const EnemyRow& enemy = enemyResTable[i];
    // The key is the row's position plus one, so row 0 holds 1 and row 149 holds 150. Inserting a
    // row in the middle would shift the keys after it and break this.
    EXPECT_EQ(enemy.key, static_cast<int>(i) + 1);
    EXPECT_FALSE(enemy.name.empty()) << enemy.key;
    EXPECT_TRUE(names.insert(enemy.name).second) << enemy.name;
    for (int res : enemyRowResistances(enemy)) {
      // Ordinary resistances must lie from -200 to 300, and 999 is the single value allowed
      // outside that range.
      EXPECT_TRUE(res == 999 || (res >= -200 && res <= 300)) << enemy.key << " " << res;
    }
  }
}

TEST(EnemyResTable, ResistanceByElementKey) {
  const EnemyRow& andrius = *findEnemy(4);
  EXPECT_EQ(enemyResistance(andrius, "anemo"), 999);
  EXPECT_EQ(enemyResistance(andrius, "cryo"), 999);
  EXPECT_EQ(enemyResistance(andrius, "physical"), 10);
  EXPECT_EQ(enemyResistance(*findEnemy(148), "electro"), 290);
  EXPECT_EQ(enemyResistance(*findEnemy(150), "anemo"), 60);
  // Only element keys are accepted: another field's name or a different case gives an empty
  // optional instead of a number.
  EXPECT_EQ(enemyResistance(andrius, "name"), std::nullopt);
  EXPECT_EQ(enemyResistance(andrius, "Cryo"), std::nullopt);
}

// Checks both sides of each limit, 0 and 1 as well as 150 and 151, plus a negative type.
TEST(EnemyResTable, TypesOutsideOneToOneHundredFiftyFindNothing) {
  EXPECT_EQ(findEnemy(0), nullptr);
  EXPECT_EQ(findEnemy(151), nullptr);
  EXPECT_EQ(findEnemy(-1), nullptr);
  EXPECT_NE(findEnemy(1), nullptr);
  EXPECT_NE(findEnemy(150), nullptr);
}

}  // namespace
