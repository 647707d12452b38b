#pragma once
// Bonuses that a character's ascension gives, by character level; no row means no bonus.

#include "engine/tables/character_levels.h"

extern const CharacterLevelTable<double> ascensionHPTable;      // HP percent
extern const CharacterLevelTable<int> ascensionEMTable;         // Elemental Mastery
extern const CharacterLevelTable<double> ascensionATKTable;     // ATK percent
extern const CharacterLevelTable<double> ascensionHydroTable;   // hydro DMG percent
extern const CharacterLevelTable<double> ascensionGeoTable;     // geo DMG percent
extern const CharacterLevelTable<double> ascensionDendroTable;  // dendro DMG percent
