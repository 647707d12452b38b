// Ascension bonuses by character level 1, 10, 20, ..., 90.

#include <array>

#include "engine/tables/ascension.h"

namespace {

// The percent bonus that four ascension phases raise to 28.8.
constexpr std::array<double, 10> percentTo28_8 = {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8};
// Steps of 6 after level 40: level 50 gives 6, levels 60 and 70 both give 12, level 80 gives 18
// and level 90 gives 24.
constexpr std::array<double, 10> percentTo24 = {0, 0, 0, 0, 0, 6, 12, 12, 18, 24};

// A listed character at level 40 finds 0, while an unlisted one finds nullopt.
constexpr std::array<CharacterLevelRow<double>, 2> hpRows = {{
    {"nilou", percentTo28_8},
    {"dehya", percentTo28_8},
}};

// Elemental Mastery is a whole number, so nahida's steps of 28.8 are stored rounded: 57.6 as 58,
// 86.4 as 86 and 115.2 as 115.
constexpr std::array<CharacterLevelRow<int>, 2> emRows = {{
    {"xiangling", {0, 0, 0, 0, 0, 24, 48, 48, 72, 96}},
    {"nahida", {0, 0, 0, 0, 0, 29, 58, 58, 86, 115}},
}};

constexpr std::array<CharacterLevelRow<double>, 2> atkRows = {{
    {"xingqiu", percentTo24},
    {"fischl", percentTo24},
}};

constexpr std::array<CharacterLevelRow<double>, 2> hydroRows = {{
    {"tartaglia", percentTo28_8},
    {"kokomi", percentTo28_8},
}};

constexpr std::array<CharacterLevelRow<double>, 1> geoRows = {{
    {"zhongli", percentTo28_8},
}};

constexpr std::array<CharacterLevelRow<double>, 2> dendroRows = {{
    {"tighnari", percentTo28_8},
    {"alhaitham", percentTo28_8},
}};

}  // namespace

// Each table keeps just a span, so the row arrays above need static storage to outlive it.
const CharacterLevelTable<double> ascensionHPTable{hpRows};
const CharacterLevelTable<int> ascensionEMTable{emRows};
const CharacterLevelTable<double> ascensionATKTable{atkRows};
const CharacterLevelTable<double> ascensionHydroTable{hydroRows};
const CharacterLevelTable<double> ascensionGeoTable{geoRows};
const CharacterLevelTable<double> ascensionDendroTable{dendroRows};
