/*
 * Holds the frame's wordings as compile-time string views, which the view model passes to
 * translated() as it builds its entries. The wording itself is what the translator is asked for,
 * so editing one letter here changes the lookup too. A few texts are fragments that are joined to
 * a value known at run time.
 */
#pragma once
// Texts of the screen frame: app bar, drawer and speed dial, by their English wording.

#include <array>
#include <string_view>

namespace lumvarro::frame_texts {

inline constexpr std::string_view title = "title";
inline constexpr std::string_view versionPrefix = "ver ";

inline constexpr std::string_view notifications = "Notifications";
inline constexpr std::string_view officialWebsite = "Official Website";
// Joined as newVersion, server version, isAvailable with nothing put between, so the space ending
// this text and the one starting the next are needed: "2.1" gives "New version 2.1 is
// available,please update".
inline constexpr std::string_view newVersion = "New version ";
inline constexpr std::string_view isAvailable = " is available,please update";
inline constexpr std::string_view latestVersion = "This is the latest version";
// In place of the line above when the version could not be fetched or read.
inline constexpr std::string_view versionCheckFailed = "The version check failed";
// In its place while the check waits for its answer.
inline constexpr std::string_view checkingVersion = "Checking for a new version…";
inline constexpr std::string_view recommendedVideo = "Recommended Video";
// Compared with the translation of recommendedVideo, not translated itself: the drawer offers the
// video page when the two match to the letter.
inline constexpr std::string_view recommendedVideoInChinese = "推荐视频&专栏";
inline constexpr std::string_view zorurArez = "Zorur Arez";
inline constexpr std::string_view genshinToolbox = "Genshin toolbox";
inline constexpr std::string_view characterHeader = "character";
inline constexpr std::string_view languagesHeader = "Languages";
inline constexpr std::string_view settingsHeader = "Settings";
inline constexpr std::string_view appIcon = "App Icon";
inline constexpr std::string_view setupWidget = "Setup Widget";

inline constexpr std::string_view damageCard = "Character Damage Card";
inline constexpr std::string_view resetBuffs = "Reset Buffs";
inline constexpr std::string_view panelAnalysis = "Panel Analysis";
inline constexpr std::string_view pasteBuild = "Paste Build";
inline constexpr std::string_view moreFunctions = "More functions";
inline constexpr std::string_view dmgPanel = "DMG Panel";
inline constexpr std::string_view optionsPanel = "Options Panel";
inline constexpr std::string_view basicPanel = "Basic Panel";
inline constexpr std::string_view characterStats = "Character Stats";

// The size follows the initialiser, so a text added above stays out of this list, with no compile
// error, until it is named here.
inline constexpr std::array all{
    title,           versionPrefix,   notifications,    officialWebsite, newVersion,
    isAvailable,     latestVersion,   recommendedVideo, zorurArez,       genshinToolbox,
    characterHeader, languagesHeader, settingsHeader,   appIcon,         setupWidget,
    damageCard,      resetBuffs,      panelAnalysis,    pasteBuild,      moreFunctions,
    dmgPanel,        optionsPanel,    basicPanel,       characterStats,  versionCheckFailed,
    checkingVersion};

}  // namespace lumvarro::frame_texts
