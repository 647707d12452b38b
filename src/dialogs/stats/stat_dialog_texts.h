#pragma once
// Titles and hints of the stat-entry dialogs, by their English wording. Option names come from the
// weapon and set option tables.

#include <array>
#include <string_view>

namespace lumvarro::stat_dialog_texts {

inline constexpr std::string_view selectWeapon = "Select Weapon:";
inline constexpr std::string_view selectSetA = "Select Artifact 2-Set A:";
inline constexpr std::string_view selectSetB = "Select Artifact 2-Set B:";
inline constexpr std::string_view setArtifactStats = "Set artifact stats:";
// The arrows' hint in the sub-stat dialog.
inline constexpr std::string_view stepHint = "Hold to repeat; with Shift, a larger step";

// A fifth sub-stat switched on is refused with this.
inline constexpr std::string_view fourSubStatsAtMost =
    "An artifact has four sub-stats at most: switch one off first.";

inline constexpr std::array all{selectWeapon,     selectSetA, selectSetB,
                                setArtifactStats, stepHint,   fourSubStatsAtMost};

}  // namespace lumvarro::stat_dialog_texts
