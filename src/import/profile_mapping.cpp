#include "import/profile_mapping.h"

#include <cmath>
#include <span>

#include "import/profile_tables.h"
#include "ui/gear/sub_stats.h"

namespace lumvarro::profile {
namespace {

// Sands, goblet and circlet: where the main-stat code goes and the ids it is read from.
struct MainStatSlot {
  int BuildState::*code;
  std::span<const MainStatRow> table;
};

const std::array<std::optional<MainStatSlot>, kArtifactCount> kMainStatSlots = {{
    std::nullopt,
    std::nullopt,
    MainStatSlot{&BuildState::artifact3mainstatcat, sandsMainStats},
    MainStatSlot{&BuildState::artifact4mainstatcat, gobletMainStats},
    MainStatSlot{&BuildState::artifact5mainstatcat, circletMainStats},
}};

std::optional<std::string> subStatError(const SubStatReading& sub) {
  const std::optional<stats::SubStat> stat = subStatOf(sub.appendPropId);
  if (!stat) return std::nullopt;  // skipped when applied
  const bool whole = !stats::defOf(*stat).real;
  const double max = whole ? kMaxFlatSubStat : kMaxPercentSubStat;
  if (whole && !sub.writtenAsInteger) return sub.appendPropId + " is not a whole number";
  if (!std::isfinite(sub.statValue) || sub.statValue < 0 || sub.statValue > max)
    return sub.appendPropId + " lies outside 0 to " + std::to_string(static_cast<int>(max));
  return std::nullopt;
}

}  // namespace

void fillProfileSlots(const ProfileAnswer& answer, ProfileSlots& slots) {
  for (std::size_t i = 0; i < kSlotCount && i < answer.avatarInfoList.size(); ++i) {
    const std::optional<AvatarReading>& entry = answer.avatarInfoList[i];
    if (!entry || entry->equipCount != kFullEquipment) continue;
    slots[i] = ProfileSlot{std::string(characterOfAvatar(entry->avatarId)), *entry};
  }
}

std::optional<std::string> entryError(const AvatarReading& entry) {
  if (entry.equipCount != kFullEquipment) return "the character is not fully equipped";
  if (!entry.fault.empty()) return entry.fault;
  if (entry.artifacts.size() != kArtifactCount) return "the character's artifacts are missing";
  for (std::size_t n = 0; n < kArtifactCount; ++n) {
    for (const SubStatReading& sub : entry.artifacts[n].subStats) {
      if (auto error = subStatError(sub))
        return "artifact " + std::to_string(n + 1) + ": the sub stat " + *error;
    }
  }
  return std::nullopt;
}

void applyEntry(BuildState& s, const std::string& character, const AvatarReading& entry) {
  s.character = character;
  for (std::size_t n = 0; n < kArtifactCount; ++n) {
    const int slot = static_cast<int>(n) + 1;
    const ArtifactReading& artifact = entry.artifacts[n];
    for (stats::SubStat stat : stats::kDialogOrder) stats::setSubStat(s, slot, stat, false, 0);
    if (const auto& mainStat = kMainStatSlots[n]; mainStat && artifact.mainPropId) {
      if (auto code = mainStatCodeOf(mainStat->table, *artifact.mainPropId))
        s.*mainStat->code = *code;
    }
    for (const SubStatReading& sub : artifact.subStats) {
      if (auto stat = subStatOf(sub.appendPropId))
        stats::setSubStat(s, slot, *stat, true, sub.statValue);
    }
  }
}

}  // namespace lumvarro::profile
