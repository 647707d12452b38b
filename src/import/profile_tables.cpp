/*
 * Holds the tables that translate the game's ids into character keys, sub stats and main-stat
 * codes, with a linear search for each kind. Ids must match exactly, including case. An unknown
 * avatar gets a fallback key, while the stat lookups return nullopt and leave the decision to the
 * caller. A main-stat code has meaning only together with the table it came from.
 */
#include "import/profile_tables.h"

#include <algorithm>

namespace lumvarro::profile {

// Row order is free, as rows are found by id. The size must agree with the header; a row short of
// it would be filled with id 0 and an empty key.
const std::array<AvatarRow, 25> avatarIdToCharacter = {{
    {10000058, "yae"},     {10000049, "yoimiya"},   {10000051, "eula"},
    {10000052, "raiden"},  {10000030, "zhongli"},   {10000046, "hutao"},
    {10000037, "ganyu"},   {10000033, "tartaglia"}, {10000002, "ayaka"},
    {10000057, "itto"},    {10000026, "xiao"},      {10000066, "ayato"},
    {10000025, "xingqiu"}, {10000023, "xiangling"}, {10000060, "yelan"},
    {10000054, "kokomi"},  {10000069, "tighnari"},  {10000070, "nilou"},
    {10000071, "cyno"},    {10000073, "nahida"},    {10000042, "keqing"},
    {10000031, "fischl"},  {10000075, "wanderer"},  {10000078, "alhaitham"},
    {10000079, "dehya"},
}};

using stats::SubStat;

// Whole ids are compared, so FIGHT_PROP_ATTACK finds atk and never the row of
// FIGHT_PROP_ATTACK_PERCENT.
const std::array<SubStatRow, 10> subStatTable = {{
    {"FIGHT_PROP_ATTACK_PERCENT", SubStat::atkPercent},
    {"FIGHT_PROP_HP_PERCENT", SubStat::hpPercent},
    {"FIGHT_PROP_DEFENSE_PERCENT", SubStat::defPercent},
    {"FIGHT_PROP_CRITICAL_HURT", SubStat::critDmg},
    {"FIGHT_PROP_CRITICAL", SubStat::critRate},
    {"FIGHT_PROP_ELEMENT_MASTERY", SubStat::em},
    {"FIGHT_PROP_CHARGE_EFFICIENCY", SubStat::er},
    {"FIGHT_PROP_ATTACK", SubStat::atk},
    {"FIGHT_PROP_HP", SubStat::hp},
    {"FIGHT_PROP_DEFENSE", SubStat::def},
}};

const std::array<MainStatRow, 5> sandsMainStats = {{
    {"FIGHT_PROP_HP_PERCENT", 1},
    {"FIGHT_PROP_ATTACK_PERCENT", 2},
    {"FIGHT_PROP_DEFENSE_PERCENT", 3},
    {"FIGHT_PROP_ELEMENT_MASTERY", 4},
    {"FIGHT_PROP_CHARGE_EFFICIENCY", 5},
}};

const std::array<MainStatRow, 12> gobletMainStats = {{
    {"FIGHT_PROP_HP_PERCENT", 1},
    {"FIGHT_PROP_ATTACK_PERCENT", 2},
    {"FIGHT_PROP_DEFENSE_PERCENT", 3},
    {"FIGHT_PROP_ELEMENT_MASTERY", 4},
    {"FIGHT_PROP_PHYSICAL_ADD_HURT", 5},
    {"FIGHT_PROP_FIRE_ADD_HURT", 6},
    {"FIGHT_PROP_WATER_ADD_HURT", 7},
    {"FIGHT_PROP_ICE_ADD_HURT", 8},
    {"FIGHT_PROP_ELEC_ADD_HURT", 9},
    {"FIGHT_PROP_WIND_ADD_HURT", 10},
    {"FIGHT_PROP_ROCK_ADD_HURT", 11},
    {"FIGHT_PROP_GRASS_ADD_HURT", 12},
}};

// Codes 1 to 4 agree in all three main-stat tables, but 5 is FIGHT_PROP_CRITICAL here and
// FIGHT_PROP_CHARGE_EFFICIENCY for sands.
const std::array<MainStatRow, 7> circletMainStats = {{
    {"FIGHT_PROP_HP_PERCENT", 1},
    {"FIGHT_PROP_ATTACK_PERCENT", 2},
    {"FIGHT_PROP_DEFENSE_PERCENT", 3},
    {"FIGHT_PROP_ELEMENT_MASTERY", 4},
    {"FIGHT_PROP_CRITICAL", 5},
    {"FIGHT_PROP_CRITICAL_HURT", 6},
    {"FIGHT_PROP_HEAL_ADD", 7},
}};

std::string_view characterOfAvatar(std::int64_t avatarId) {
  const auto found = std::ranges::find(avatarIdToCharacter, avatarId, &AvatarRow::avatarId);
  // Both results view string literals, so they stay valid for the whole run.
  return found == avatarIdToCharacter.end() ? std::string_view("diy") : found->character;
}

std::optional<SubStat> subStatOf(std::string_view appendPropId) {
  const auto found = std::ranges::find(subStatTable, appendPropId, &SubStatRow::appendPropId);
  if (found == subStatTable.end()) return std::nullopt;
  return found->stat;
}

// The span takes tables of different lengths. FIGHT_PROP_CRITICAL gives 5 from circletMainStats
// and nullopt from sandsMainStats.
std::optional<int> mainStatCodeOf(std::span<const MainStatRow> table, std::string_view mainPropId) {
  const auto found = std::ranges::find(table, mainPropId, &MainStatRow::mainPropId);
  if (found == table.end()) return std::nullopt;
  return found->code;
}

}  // namespace lumvarro::profile
