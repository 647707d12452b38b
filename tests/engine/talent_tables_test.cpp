/*
 * Checks the talent tables from three sides: which keys they hold and in what order, which
 * look-ups answer at all, and whether the numbers are right. Look-ups go by character, key and
 * level and return an optional, so an unknown name or level shows up as an empty result rather
 * than as a zero. The key lists cover each table in full, while the figures are sampled: some rows
 * are compared at all 15 levels through expectRow, others at a single level. Adding, renaming or
 * moving a table row means updating the key lists and, if the number of rows changes, the total
 * checked against them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/tables/talents.h"

namespace {

using tables::talentValue;

// One table's name and its full key list. The views point at string literals, so nothing here owns
// or copies text.
struct ExpectedTable {
  std::string_view character;
  // Order matters: position i is compared with row i of the table, so swapping two keys fails even
  // though the set is unchanged.
  std::vector<std::string_view> keys;
};

// Every table's keys, in table order.
const std::vector<ExpectedTable>& expectedTables() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid and later calls cost nothing.
  static const std::vector<ExpectedTable> tables = {
      {"ganyu",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "AimShootDMG",
        "ChargedAimShootDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Frostflake Arrow DMG",
        "Frostflake Arrow Bloom DMG", "Trail of the Qilin DMG", "Trail of the Qilin HP",
        "Celestial Shower DMG"}},
      {"yoimiya",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "AimShootDMG", "ChargedAimShootDMG",
        "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "KindlingArrowDMG", "Teika Fire Dance Bonus",
        "Ryukin Saxifrage DMG", "Aurous Blaze DMG"}},
      {"ayaka",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG",
        "LPlungeDMG", "HPlungeDMG", "Kamisato Art: Hyouka DMG",
        "Kamisato Art: Soumetsu(Cutting) DMG", "Kamisato Art: Soumetsu(Bloom) DMG"}},
      {"raiden",
       {"1hitDMG",
        "2hitDMG",
        "3hitDMG",
        "4hitDMG",
        "5hitDMG",
        "ChargedAttackDMG",
        "PlungeDMG",
        "LPlungeDMG",
        "HPlungeDMG",
        "transcendence",
        "transcendenceco",
        "transcendencebuff",
        "Secret Art: Musoushinsetsu Musounohitotachi DMG",
        "Secret Art: Musoushinsetsu 1hitDMG",
        "Secret Art: Musoushinsetsu 2hitDMG",
        "Secret Art: Musoushinsetsu 3hitDMG",
        "Secret Art: Musoushinsetsu 4hitDMG",
        "Secret Art: Musoushinsetsu 5hitDMG",
        "Secret Art: Musoushinsetsu ChargedAttackDMG",
        "Secret Art: Musoushinsetsu PlungeDMG",
        "Secret Art: Musoushinsetsu LPlungeDMG",
        "Secret Art: Musoushinsetsu HPlungeDMG",
        "Resolve Bonus Init",
        "Musou Isshin Energy Restoration"}},
      {"eula",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackSpinningDMG",
        "ChargedAttackFinalDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
        "Icetide Vortex Press DMG", "Icetide Vortex Hold DMG", "Icewhirl Brand DMG",
        "Icetide RES Decrease", "Glacial Illumination DMG", "Lightfall Sword Base DMG",
        "Lightfall Sword Per Stack DMG"}},
      {"hutao",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG",
        "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "paramita atk increase", "Blood Blossom DMG",
        "Spirit Soother DMG", "Spirit Soother Low HP DMG"}},
      {"itto",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "Arataki Kesagiri Combo Slash DMG",
        "Arataki Kesagiri Final Slash DMG", "Saichimonji Slash DMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "Masatsu Zetsugi:Akaushi Burst DMG",
        "Royal Descent:Behold, Itto the Evil DEF2ATK"}},
      {"xiao",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG",
        "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Lemniscatic Wind Cycling DMG",
        "Bane of All Evil DMG Bonus"}},
      {"zhongli",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG",
        "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Stone Stele Press DMG", "Stone Stele Hold DMG",
        "Resonance DMG", "Shield Base Absorption", "Additional Shield Absorption",
        "Planet Befall DMG"}},
      {"yae",
       {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "Sesshou Sakura LV1 DMG", "Sesshou Sakura LV2 DMG", "Sesshou Sakura LV3 DMG",
        "Sesshou Sakura LV4 DMG", "Tenko Kenshin DMG", "Tenko Thunderbolt DMG"}},
      {"ayato",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG",
        "LPlungeDMG", "HPlungeDMG", "Shunsuiken 1hit DMG", "Shunsuiken 2hit DMG",
        "Shunsuiken 3hit DMG", "Namisen DMG Bonus", "Water Illusion DMG", "Bloomwater Blade DMG",
        "Suiyuu NormalATK DMG Bonus"}},
      {"xingqiu",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG",
        "LPlungeDMG", "HPlungeDMG", "Guhua Sword:Fatal Rainscreen 1hit DMG",
        "Guhua Sword:Fatal Rainscreen 2hit DMG", "Guhua Sword:Raincutter DMG"}},
      {"xiangling",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG",
        "LPlungeDMG", "HPlungeDMG", "Guoba Attack DMG", "Pyronado DMG", "Pyronado 1hit Swing DMG",
        "Pyronado 2hit Swing DMG", "Pyronado 3hit Swing DMG"}},
      {"yelan",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "AimShootDMG", "ChargedAimShootDMG",
        "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Breakthrough Barb DMG", "Lingering Lifeline DMG",
        "Depth-Clarion Dice DMG", "Exquisite Throw DMG"}},
      {"tartaglia",
       {"1hitDMG",
        "2hitDMG",
        "3hitDMG",
        "4hitDMG",
        "5hitDMG",
        "6hitDMG",
        "AimShootDMG",
        "ChargedAimShootDMG",
        "PlungeDMG",
        "LPlungeDMG",
        "HPlungeDMG",
        "Riptide Flash DMG",
        "Riptide Burst DMG",
        "Raging Tide Stance Change DMG",
        "Raging Tide 1hitDMG",
        "Raging Tide 2hitDMG",
        "Raging Tide 3hitDMG",
        "Raging Tide 4hitDMG",
        "Raging Tide 5hitDMG",
        "Raging Tide 6hitDMG",
        "Raging Tide ChargedAttackDMG",
        "Riptide Slash DMG",
        "Havoc:Obliteration Melee DMG",
        "Havoc:Obliteration Ranged DMG",
        "Riptide Blast DMG"}},
      {"kokomi",
       {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "Kurage DMG", "Kurage Regeneration", "Kurage Regeneration Plus",
        "Nereids Ascension DMG", "Nereids Ascension Normal Attack DMG Bonus",
        "Nereids Ascension Charged Attack DMG Bonus", "Nereids Ascension Kurage DMG Bonus",
        "Nereids Ascension Regeneration", "Nereids Ascension Regeneration Plus"}},
      {"tighnari",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "AimShootDMG", "ChargedAimShootDMG",
        "Wreath Arrow DMG", "Clusterbloom Arrow DMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
        "Vijnana-Phala Mine DMG", "Tanglevine Shaft DMG", "Secondary Tanglevine Shaft DMG"}},
      {"nilou",
       {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "Dance of Haftkarsvar DMG", "Sword Dance 1Hit DMG", "Whirling Steps 1Hit DMG",
        "Sword Dance 2Hit DMG", "Whirling Steps 2Hit DMG", "Luminous Illusion DMG",
        "Water Wheel DMG", "Dance of Abzendegi DMG", "Lingering Aeon DMG"}},
      {"cyno",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "Chasmic Soulfarer DMG", "Mortuary Rite DMG", "Wolfs Swiftness 1hitDMG",
        "Wolfs Swiftness 2hitDMG", "Wolfs Swiftness 3hitDMG", "Wolfs Swiftness 4hitDMG",
        "Wolfs Swiftness 5hitDMG", "Wolfs Swiftness ChargedAttackDMG"}},
      {"nahida",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "All Schemes to Know Press DMG", "All Schemes to Know Hold DMG",
        "Tri-Karma Purification ATK DMG", "Tri-Karma Purification EM DMG",
        "Illusory Heart 1 Pyro DMG Bonus", "Illusory Heart 2 Pyro DMG Bonus"}},
      {"keqing",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG",
        "LPlungeDMG", "HPlungeDMG", "Lightning Stiletto DMG", "Stellar Restoration Slashing DMG",
        "Thunderclap Slash DMG", "Starward Sword First Attack DMG",
        "Starward Sword Consecutive Slash DMG", "Starward Sword Last Attack DMG"}},
      {"fischl",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "AimShootDMG", "ChargedAimShootDMG",
        "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Oz’s ATK DMG", "Oz’s Summoning DMG",
        "Falling Thunder DMG"}},
      {"wanderer",
       {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
        "HPlungeDMG", "Hanega: Song of the Wind DMG", "Kuugo: Fushoudan DMG", "Kuugo: Toufukai DMG",
        "Kyougen: Five Ceremonial Plays DMG"}},
      {"alhaitham",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG",
        "LPlungeDMG", "HPlungeDMG", "Universality:An Elaboration on Form Rush ATK DMG",
        "Universality:An Elaboration on Form Rush EM DMG", "Mirror Projection ATK DMG",
        "Mirror Projection EM DMG", "Particular Field:Fetters of Phenomena Instance ATK DMG",
        "Particular Field:Fetters of Phenomena Instance EM DMG"}},
      {"dehya",
       {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackCyclicDMG",
        "ChargedAttackFinalDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
        "Molten Inferno:Indomitable Flame DMG", "Molten Inferno:Ranging Flame DMG",
        "Molten Inferno:Field ATK DMG", "Molten Inferno:Field HP Bonus",
        "The Lioness' Bite: Flame-Mane's Fist ATK DMG",
        "The Lioness' Bite: Flame-Mane's Fist HP Bonus",
        "The Lioness' Bite: Incineration Drive ATK DMG",
        "The Lioness' Bite: Incineration Drive HP Bonus"}},
  };
  return tables;
}

// Tables are found by name, so their own order is free; only the order of keys inside a table is
// fixed. The size check catches a table that is not listed above, and the null check catches a
// listed one that does not exist.
TEST(TalentTables, HoldExactlyTheListedKeysInOrder) {
  const auto all = tables::talentTables();
  ASSERT_EQ(all.size(), expectedTables().size());
  std::size_t keyCount = 0;
  for (const ExpectedTable& expected : expectedTables()) {
    const tables::TalentTable* table = tables::findTalentTable(expected.character);
    ASSERT_NE(table, nullptr) << expected.character;
    // Must be an ASSERT: the loop below indexes table->rows by the expected list's length and
    // would run past the end of a shorter table.
    ASSERT_EQ(table->rows.size(), expected.keys.size()) << expected.character;
    for (std::size_t i = 0; i < expected.keys.size(); ++i) {
      EXPECT_EQ(table->rows[i].key, expected.keys[i]) << expected.character;
    }
    // Counts the real rows rather than the listed ones.
    keyCount += table->rows.size();
  }
  // Every row count already matched its list by now, so this total guards the lists themselves:
  // dropping a key from both a table and its list would pass the checks above but fail here.
  EXPECT_EQ(keyCount, 377u);
}

// Walks whatever the tables hold, so a new row is covered without a change here as long as its
// values stay inside the bounds.
TEST(TalentTables, EveryKeyAnswersLevelsOneToFifteenWithinTheStatedRange) {
  for (const tables::TalentTable& table : tables::talentTables()) {
    for (const tables::TalentRow& row : table.rows) {
      for (int level = 1; level <= 15; ++level) {
        const auto value = talentValue(table.character, row.key, level);
        // Stops before the dereferences below, since reading an empty optional is undefined.
        ASSERT_TRUE(value.has_value()) << table.character << " " << row.key << " " << level;
        // Both bounds are real entries: 0.22 is Raiden's transcendencebuff at level 1 and 3893 is
        // Zhongli's Shield Base Absorption at level 15. A row with a smaller or larger value needs
        // a new bound.
        EXPECT_GE(*value, 0.22) << table.character << " " << row.key << " " << level;
        EXPECT_LE(*value, 3893.0) << table.character << " " << row.key << " " << level;
      }
      // The look-up does not clamp: levels just outside the range give an empty result. Callers
      // that accept such levels have to bring them into 1 to 15 first, as the talent step does.
      EXPECT_FALSE(talentValue(table.character, row.key, 0).has_value());
      EXPECT_FALSE(talentValue(table.character, row.key, 16).has_value());
      EXPECT_FALSE(talentValue(table.character, row.key, -1).has_value());
    }
  }
}

TEST(TalentTables, UnknownCharacterOrKeyAnswersNothing) {
  // An unknown name gives a null table pointer, and talentValue turns the same case into an empty
  // optional.
  EXPECT_EQ(tables::findTalentTable("diy"), nullptr);
  EXPECT_FALSE(talentValue("diy", "1hitDMG", 8).has_value());
  // Names and keys are case-sensitive, so "Ganyu" and "1hitdmg" both miss.
  EXPECT_FALSE(talentValue("Ganyu", "1hitDMG", 8).has_value());
  EXPECT_FALSE(talentValue("ganyu", "1hitdmg", 8).has_value());
  // The key exists for other characters, such as Ayaka, but not for Ganyu. A look-up stays within
  // the named character's table and does not fall back on another one.
  EXPECT_FALSE(talentValue("ganyu", "ChargedAttackDMG", 8).has_value());
  // The key in the table is spelt with the typographic apostrophe, which is a different byte
  // sequence.
  EXPECT_FALSE(talentValue("fischl", "Oz's ATK DMG", 8).has_value());  // plain apostrophe
  EXPECT_TRUE(talentValue("fischl", "Oz’s ATK DMG", 8).has_value());
}

// Tries the level on either side of the valid span as well. Code that builds the key from a sakura
// level must first hold that level within 1 to 4, or the look-up comes back empty.
TEST(TalentTables, YaeHoldsSesshouSakuraLevelsOneToFourOnly) {
  for (std::string_view key : {"Sesshou Sakura LV1 DMG", "Sesshou Sakura LV2 DMG",
                               "Sesshou Sakura LV3 DMG", "Sesshou Sakura LV4 DMG"}) {
    EXPECT_TRUE(talentValue("yae", key, 1).has_value()) << key;
  }
  EXPECT_FALSE(talentValue("yae", "Sesshou Sakura LV5 DMG", 1).has_value());
  EXPECT_FALSE(talentValue("yae", "Sesshou Sakura LV0 DMG", 1).has_value());
}

// A complete row with its expected figures, one for each level.
struct TellingRow {
  std::string_view character;
  std::string_view key;
  // Index 0 is level 1. Too many figures would not compile; too few would leave zeros at the end,
  // which expectRow then reports as mismatches.
  double byLevel[15];
};

// The rows differ in shape on purpose of coverage: Ayato's and Raiden's stop growing at level 10
// or 9 and repeat their last figure, Zhongli's shield runs into the thousands, and others mix
// whole numbers with two-decimal ones. A copying slip in the middle of a row shows here, where a
// check of the end points would miss it.
constexpr TellingRow kTellingRows[] = {
    {"ganyu",
     "1hitDMG",
     {31.73, 34.32, 36.9, 40.59, 43.17, 46.13, 50.18, 54.24, 58.3, 62.73, 67.8, 73.77, 79.74, 85.7,
      92.21}},
    {"ganyu",
     "Frostflake Arrow DMG",
     {128, 137.6, 147.2, 160, 169.6, 179.2, 192, 204.8, 217.6, 230.4, 243.2, 256, 272, 288, 304}},
    {"ganyu",
     "Trail of the Qilin HP",
     {120, 129, 138, 150, 159, 168, 180, 192, 204, 216, 228, 240, 255, 270, 285}},
    {"zhongli",
     "Shield Base Absorption",
     {1232, 1356, 1489, 1633, 1787, 1951, 2126, 2311, 2506, 2712, 2927, 3153, 3389, 3636, 3893}},
    {"ayato",
     "Suiyuu NormalATK DMG Bonus",
     {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20, 20, 20, 20}},
    {"raiden",
     "transcendencebuff",
     {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}},
    {"raiden",
     "Musou Isshin Energy Restoration",
     {1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5}},
    {"hutao",
     "paramita atk increase",
     {3.84, 4.07, 4.3, 4.6, 4.83, 5.06, 5.36, 5.66, 5.96, 6.26, 6.56, 6.85, 7.15, 7.45, 7.75}},
    {"nilou",
     "Dance of Haftkarsvar DMG",
     {3.34, 3.59, 3.84, 4.17, 4.42, 4.67, 5.01, 5.34, 5.68, 6.01, 6.34, 6.68, 7.1, 7.51, 7.93}},
    {"yae",
     "Sesshou Sakura LV1 DMG",
     {60.67, 65.22, 69.77, 75.84, 80.39, 84.94, 91.01, 97.08, 103.14, 109.21, 115.28, 121.34,
      128.93, 136.51, 144.1}},
};

// Compares one row at all 15 levels. The array is taken by reference to keep its length in the
// type, so a list of any other length is rejected at compile time. The function returns void
// because ASSERT_TRUE requires it; a failed assertion leaves only this function, and the calling
// test goes on to the next row.
void expectRow(std::string_view character, std::string_view key, const double (&byLevel)[15]) {
  for (int level = 1; level <= 15; ++level) {
    const auto value = talentValue(character, key, level);
    ASSERT_TRUE(value.has_value()) << character << " " << key << " " << level;
    // Levels start at 1 and the array at 0: level 8 of Ganyu's 1hitDMG is byLevel[7], or 54.24.
    // The comparison allows a few units of rounding in the last place.
    EXPECT_DOUBLE_EQ(*value, byLevel[level - 1]) << character << " " << key << " " << level;
  }
}

TEST(TalentTables, TellingRowsValueForValue) {
  for (const TellingRow& row : kTellingRows) expectRow(row.character, row.key, row.byLevel);
}

TEST(TalentTables, BowUsersShareTheAimedShotRows) {
  // The six characters whose key lists above contain AimShootDMG. A new bow user belongs here as
  // well.
  const std::string_view bowUsers[] = {"yoimiya",   "ganyu",    "yelan",
                                       "tartaglia", "tighnari", "fischl"};
  for (std::string_view character : bowUsers) {
    // Literals pin both ends of the two rows, so the comparison with Ganyu below cannot pass
    // merely because every table shares the same wrong end value.
    EXPECT_DOUBLE_EQ(*talentValue(character, "AimShootDMG", 1), 43.86) << character;
    EXPECT_DOUBLE_EQ(*talentValue(character, "AimShootDMG", 15), 117.3) << character;
    EXPECT_DOUBLE_EQ(*talentValue(character, "ChargedAimShootDMG", 1), 124) << character;
    EXPECT_DOUBLE_EQ(*talentValue(character, "ChargedAimShootDMG", 15), 294.5) << character;
    for (int level = 1; level <= 15; ++level) {
      // Compares the optionals themselves, exactly and without tolerance. Two empty results would
      // count as equal, which is another reason for the literal checks above. For Ganyu herself
      // this compares a row with itself.
      EXPECT_EQ(talentValue(character, "AimShootDMG", level),
                talentValue("ganyu", "AimShootDMG", level));
      EXPECT_EQ(talentValue(character, "ChargedAimShootDMG", level),
                talentValue("ganyu", "ChargedAimShootDMG", level));
    }
  }
}

TEST(TalentTables, ValuesMatchTheInGameTalentDescriptions) {
  // Like TellingRow, but with one figure at one level, which lets the list reach many more rows
  // cheaply.
  struct Known {
    std::string_view character;
    std::string_view key;
    // Passed to talentValue as it stands, so it must lie within 1 to 15.
    int level;
    double value;
  };
  // Percentages are stored as percent figures, not fractions, and an attack with two parts can be
  // a single row holding their sum, as Keqing's charged attack does. Flat amounts stand beside
  // percentages without any marker: Kokomi's "Kurage Regeneration" is 4.4 while its "Plus" row is
  // 424. Code that uses a value has to know which kind its key holds.
  const Known known[] = {
      {"hutao", "Spirit Soother DMG", 1, 303.27},
      {"hutao", "Blood Blossom DMG", 1, 64},
      {"raiden", "Secret Art: Musoushinsetsu Musounohitotachi DMG", 1, 400.8},
      {"raiden", "Resolve Bonus Init", 1, 3.89},
      {"zhongli", "Planet Befall DMG", 1, 401.08},
      {"zhongli", "Stone Stele Press DMG", 1, 16},
      {"zhongli", "Resonance DMG", 1, 32},
      {"xiangling", "Pyronado DMG", 1, 112},
      {"keqing", "Stellar Restoration Slashing DMG", 1, 168},
      {"yelan", "Breakthrough Barb DMG", 1, 11.58},
      {"kokomi", "Kurage Regeneration Plus", 1, 424},
      {"kokomi", "Kurage Regeneration", 1, 4.4},
      {"nahida", "Tri-Karma Purification ATK DMG", 1, 103.2},
      {"nahida", "Tri-Karma Purification EM DMG", 1, 206.4},
      {"eula", "Icetide RES Decrease", 1, 16},
      {"eula", "Icetide RES Decrease", 15, 25},
      {"xiao", "Bane of All Evil DMG Bonus", 1, 58.45},
      {"itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 1, 57.6},
      {"cyno", "Wolfs Swiftness 5hitDMG", 8, 223.65},
      {"yae", "Sesshou Sakura LV3 DMG", 8, 151.68},
      {"wanderer", "Kuugo: Fushoudan DMG", 1, 132.98},
      {"keqing", "ChargedAttackDMG", 1, 162.8},  // 76.8% + 86%
      {"tartaglia", "Havoc:Obliteration Ranged DMG", 1, 378.4},
      {"tartaglia", "Riptide Blast DMG", 1, 120},
  };
  for (const Known& k : known) {
    const auto value = talentValue(k.character, k.key, k.level);
    // Leaves the test at the first absent key, because the next line dereferences the result. A
    // wrong number is only an EXPECT, so the remaining entries are still checked.
    ASSERT_TRUE(value.has_value()) << k.character << " " << k.key;
    EXPECT_DOUBLE_EQ(*value, k.value) << k.character << " " << k.key << " " << k.level;
  }
}

// As a percentage, 0.46125 is 46.125, exactly halfway between 46.12 and 46.13. The table holds the
// upper one, so regenerating it with a rounding that sends halves to the even digit would break
// this test.
TEST(TalentTables, TrailingZerosAndHalvesRoundAsDecimalText) {
  // 0.46125 in the game data is 46.13, not the binary 46.12.
  EXPECT_DOUBLE_EQ(*talentValue("ganyu", "1hitDMG", 6), 46.13);
  // Level 10 is where this row reaches its ceiling: 1.6 plus nine steps of 0.1. The comparison is
  // between numbers, so 2.5 and 2.50 are the same.
  EXPECT_DOUBLE_EQ(*talentValue("raiden", "Musou Isshin Energy Restoration", 10), 2.5);
  // A whole number must come back whole, with no residue from scaling or rounding.
  EXPECT_DOUBLE_EQ(*talentValue("ganyu", "Frostflake Arrow DMG", 1), 128.0);
}

}  // namespace
