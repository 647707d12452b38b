#pragma once
// The game-profile service's answer, read into plain types: only the fields the import uses.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumvarro::profile {

// One entry of an artifact's "reliquarySubstats".
struct SubStatReading {
  std::string appendPropId;
  double statValue = 0;
  bool writtenAsInteger = false;  // 19, not 19.0 or 19.5
};

// The "flat" data of one artifact.
struct ArtifactReading {
  std::optional<std::string> mainPropId;  // "reliquaryMainstat" "mainPropId"; sands to circlet
  std::vector<SubStatReading> subStats;
};

// One shown character of "avatarInfoList".
struct AvatarReading {
  std::int64_t avatarId = 0;
  std::size_t equipCount = 0;  // entries of "equipList"; six when fully equipped
  // Flower, plume, sands, goblet and circlet, when the character is fully equipped and they read.
  std::vector<ArtifactReading> artifacts;
  // Why a fully equipped character's artifacts could not be read; "" when they could.
  std::string fault;
};

// The characters a profile shows: the first entries of "avatarInfoList", one per slot.
inline constexpr std::size_t kSlotCount = 8;

struct ProfileAnswer {
  bool hasAvatarInfoList = false;
  // In the profile's order, the first kSlotCount entries (those after are never shown, so never
  // read); nullopt where an entry has no usable "avatarId" or "equipList".
  std::vector<std::optional<AvatarReading>> avatarInfoList;
};

inline constexpr std::size_t kArtifactCount = 5;
inline constexpr std::size_t kFullEquipment = 6;  // five artifacts, then the weapon

// The answer, or why the body is not a profile (not JSON, not an object, a list that is none).
struct ProfileReading {
  std::optional<ProfileAnswer> answer;
  std::string error;
};

ProfileReading readProfileAnswer(std::string_view body);

}  // namespace lumvarro::profile
