// Base CRIT Rate, CRIT DMG and Energy Recharge of the characters whose ascension raises them.

#include <array>

#include "engine/tables/base_stats.h"

namespace {

// These are totals that already include the base 5, not bonuses to add to it. Each step is 4.8, so
// four steps give 5 + 19.2 = 24.2 at level 90.
constexpr std::array<double, 10> critRateRise = {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2};
// Twice the CRIT Rate step: 50 + 4 * 9.6 = 88.4. Levels 60 and 70 share a value.
constexpr std::array<double, 10> critDMGRise = {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4};
// Steps of 8 on the base 100, ending at 132.
constexpr std::array<double, 10> energyRise = {100, 100, 100, 100, 100, 108, 116, 116, 124, 132};

constexpr std::array<CharacterLevelRow<double>, 6> critRateRows = {{
    {"yoimiya", critRateRise},
    {"itto", critRateRise},
    {"xiao", critRateRise},
    {"yae", critRateRise},
    {"yelan", critRateRise},
    {"wanderer", critRateRise},
}};

constexpr std::array<CharacterLevelRow<double>, 7> critDMGRows = {{
    {"ganyu", critDMGRise},
    {"ayaka", critDMGRise},
    {"hutao", critDMGRise},
    {"eula", critDMGRise},
    {"ayato", critDMGRise},
    {"cyno", critDMGRise},
    {"keqing", critDMGRise},
}};

constexpr std::array<CharacterLevelRow<double>, 1> energyRows = {{
    {"raiden", energyRise},
}};

}  // namespace

// The tables only view the static rows above and copy nothing.
const CharacterLevelTable<double> baseCRTable{critRateRows};
const CharacterLevelTable<double> baseCDTable{critDMGRows};
const CharacterLevelTable<double> baseERTable{energyRows};
