#pragma once
// The profile slots and the mapping of one shown character onto the build.

#include <array>
#include <optional>
#include <string>

#include "engine/state/build_state.h"
#include "import/profile_answer.h"

namespace lumvarro::profile {

// A filled slot: the character key and the profile entry it was filled from, which a tap maps.
struct ProfileSlot {
  std::string character;
  AvatarReading entry;
};

using ProfileSlots = std::array<std::optional<ProfileSlot>, kSlotCount>;

// fillProfileSlots: entry i of "avatarInfoList" fills slot i when it is fully equipped (six
// equipment entries); other slots keep what they held; entries after the eighth are ignored.
void fillProfileSlots(const ProfileAnswer& answer, ProfileSlots& slots);

// nullopt when the whole entry can be applied, else why not: every sub-stat value must lie in its
// record key's domain, so the build keeps what was imported.
std::optional<std::string> entryError(const AvatarReading& entry);

// Applies an entry that entryError accepts: the character, the main stats of sands, goblet and
// circlet (an unknown id keeps the code) and all fifty sub stats (cleared, then set from the
// known ids; an unknown id is skipped). Nothing else of the build changes; not the theme either.
void applyEntry(BuildState& s, const std::string& character, const AvatarReading& entry);

}  // namespace lumvarro::profile
