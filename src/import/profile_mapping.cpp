/*
 * Turns a profile answer into filled slots, and one slot's entry into changes of the build.
 * Checking and writing are separate passes: entryError goes over the whole entry first, and
 * applyEntry, which cannot report a failure, relies on having been called after it passed. Both
 * resolve sub stats through subStatOf, so an id that the check ignores is also skipped in the
 * write.
 */
#include "import/profile_mapping.h"

#include <span>

#include "app/record/record_domains.h"
#include "app/record/record_writer.h"
#include "import/profile_tables.h"
#include "ui/gear/sub_stats.h"

namespace lumvarro::profile {
namespace {

// Sands, goblet and circlet: where the main-stat code goes and the ids it is read from.
struct MainStatSlot {
  // A pointer to member lets the one loop in applyEntry write a different field for each artifact.
  int BuildState::*code;
  std::span<const MainStatRow> table;
};

// Indexed by artifact number minus one. The two empty entries mean that a main stat of artifact 1
// or 2 is never written.
const std::array<std::optional<MainStatSlot>, kArtifactCount> kMainStatSlots = {{
    std::nullopt,
    std::nullopt,
    MainStatSlot{&BuildState::artifact3mainstatcat, sandsMainStats},
    MainStatSlot{&BuildState::artifact4mainstatcat, gobletMainStats},
    MainStatSlot{&BuildState::artifact5mainstatcat, circletMainStats},
}};

// An imported value is stored only where the build record takes it back.
std::optional<std::string> subStatError(int slot, const SubStatReading& sub) {
  const std::optional<stats::SubStat> stat = subStatOf(sub.appendPropId);
  if (!stat) return std::nullopt;  // skipped when applied
  const std::optional<record::NumberDomain> domain =
      record::numberDomain(stats::recordKey(slot, *stat));
  if (domain->whole && !sub.writtenAsInteger) return sub.appendPropId + " is not a whole number";
  const auto shown = [&](double end) {
    return domain->whole ? std::to_string(static_cast<int>(end)) : record::realText(end);
  };
  if (!domain->admits(sub.statValue))
    return sub.appendPropId + " lies outside " + shown(domain->low) + " to " + shown(domain->high);
  return std::nullopt;
}

}  // namespace

void fillProfileSlots(const ProfileAnswer& answer, ProfileSlots& slots) {
  for (std::size_t i = 0; i < kSlotCount && i < answer.avatarInfoList.size(); ++i) {
    const std::optional<AvatarReading>& entry = answer.avatarInfoList[i];
    // Entries keep their position: if entry 1 is skipped, entry 2 still goes to slot 2.
    if (!entry || entry->equipCount != kFullEquipment) continue;
    slots[i] = ProfileSlot{std::string(characterOfAvatar(entry->avatarId)), *entry};
  }
}

std::optional<std::string> entryError(const AvatarReading& entry) {
  if (entry.equipCount != kFullEquipment) return "the character is not fully equipped";
  if (!entry.fault.empty()) return entry.fault;
  // Guards the indexing by artifact, both in the loop below and in applyEntry.
  if (entry.artifacts.size() != kArtifactCount) return "the character's artifacts are missing";
  for (std::size_t n = 0; n < kArtifactCount; ++n) {
    for (const SubStatReading& sub : entry.artifacts[n].subStats) {
      // Slots count from 1, so index 2 is checked against the record key of artifact 3.
      if (auto error = subStatError(static_cast<int>(n) + 1, sub))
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
    // Cleared first, because sub stats absent from the entry would otherwise keep the previous
    // build's values.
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
