#pragma once
// Base stats of each character by character level.
// HP, ATK and DEF have a row for every character; the CRIT and Energy Recharge tables only for
// the characters whose ascension raises them (the others keep 5.0, 50.0 and 100.0).

#include "engine/tables/character_levels.h"

extern const CharacterLevelTable<int> baseHPTable;
extern const CharacterLevelTable<int> baseATKTable;
extern const CharacterLevelTable<int> baseDEFTable;

extern const CharacterLevelTable<double> baseCRTable;
extern const CharacterLevelTable<double> baseCDTable;
extern const CharacterLevelTable<double> baseERTable;

// Values for a character without a row in the CRIT or Energy Recharge table.
inline constexpr double defaultCRbase = 5.0;
inline constexpr double defaultCDbase = 50.0;
inline constexpr double defaultERbase = 100.0;
