#pragma once
// The game's ids that the profile import knows: characters by avatar id, sub stats and the main
// stats of sands, goblet and circlet by stat id.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ui/gear/sub_stats.h"

namespace lumvarro::profile {

struct AvatarRow {
  std::int64_t avatarId;
  std::string_view character;  // a key of the character table
};

extern const std::array<AvatarRow, 25> avatarIdToCharacter;

// The character key of an avatar id; "diy" (the custom character) for an id the table lacks.
std::string_view characterOfAvatar(std::int64_t avatarId);

struct SubStatRow {
  std::string_view appendPropId;
  stats::SubStat stat;
};

// The same for every artifact.
extern const std::array<SubStatRow, 10> subStatTable;

struct MainStatRow {
  std::string_view mainPropId;
  int code;  // as the stat computation reads artifactNmainstatcat
};

extern const std::array<MainStatRow, 5> sandsMainStats;
extern const std::array<MainStatRow, 12> gobletMainStats;
extern const std::array<MainStatRow, 7> circletMainStats;

std::optional<stats::SubStat> subStatOf(std::string_view appendPropId);
std::optional<int> mainStatCodeOf(std::span<const MainStatRow> table, std::string_view mainPropId);

}  // namespace lumvarro::profile
