/*
 * Holds the English wordings that the two page models pass to translated() when they fill their
 * text maps, and that the link opener uses for its error messages. The array at the end gathers
 * the same constants so that they can be walked as one list.
 */
#pragma once
// Texts of the shared-builds and videos pages, by their English wording.

#include <array>
#include <string_view>

namespace lumvarro::shared_build_texts {

inline constexpr std::string_view zorurArez = "Zorur Arez";
// Also the first filter key: SharedBuildsPageModel compares the chosen filter with it to tell "no
// character" from a character key.
inline constexpr std::string_view all = "ALL";
inline constexpr std::string_view seeVerifiedBuilds = "See verified builds";
inline constexpr std::string_view seeSavedBuilds = "See Your Saved builds";
inline constexpr std::string_view seeEveryonesBuilds = "See how everyone builds their characters";
inline constexpr std::string_view openLink = "Open Link";
inline constexpr std::string_view copyPanel = "Copy Panel";
inline constexpr std::string_view failedToLoad = "Failed to load";
inline constexpr std::string_view retry = "Retry";
inline constexpr std::string_view recommendedVideo = "Recommended Video";
inline constexpr std::string_view openVideo = "Open Video";
inline constexpr std::string_view openBuild = "Open Build";
// A link of a card that is not handed to the browser.
inline constexpr std::string_view notAWebAddress =
    "This link is not a web address, so it was not opened.";
inline constexpr std::string_view noBrowser = "No browser could be found to open this link.";

// Type and length are deduced, so the entries must all be string_view. A new constant has to be
// added here by hand.
inline constexpr std::array list{
    zorurArez, all,       seeVerifiedBuilds, seeSavedBuilds, seeEveryonesBuilds,
    openLink,  copyPanel, failedToLoad,      retry,          recommendedVideo,
    openVideo, openBuild, notAWebAddress,    noBrowser};

}  // namespace lumvarro::shared_build_texts
