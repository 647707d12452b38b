/*
 * Holds user-facing wordings as compile-time constants that double as lookup keys: the code passes
 * a constant to the translator and shows the text that comes back, as ServerNotices does with the
 * dialog title. Changing a wording here therefore changes its key too, and the translation tables
 * have to follow. The views point at string literals, which live as long as the program, so they
 * can be copied and kept freely. The arrays at the end group the same constants for code that
 * needs to walk through them.
 */
#pragma once
// Texts of the build record's channels and the action row, by their English wording.

#include <array>
#include <string_view>

namespace lumvarro::record_texts {

inline constexpr std::string_view saved =
    "Your build is saved.Please check your saved builds in Zorur Arez";
// The action of that message.
inline constexpr std::string_view showSavedBuilds = "Show saved builds";
// The trailing space is part of the text, and so of its key.
inline constexpr std::string_view failedToPost = "Failed to post ";
inline constexpr std::string_view shareLinkTitle = "Share Link:";
inline constexpr std::string_view openLink = "Open Link";
inline constexpr std::string_view copyLink = "Copy Link";
// A link's path and the start of its query rather than wording; it ends at the equals sign, so the
// id's value can follow directly.
inline constexpr std::string_view buildPath = "/build.html?id=";
inline constexpr std::string_view importData = "Import Data";
inline constexpr std::string_view exportData = "Export Data";
// The button of the file save dialogs.
inline constexpr std::string_view saveFile = "Save";
// The file dialogs' filters and the words Qt Quick's file dialog writes itself.
inline constexpr std::string_view textFilesFilter = "Text files (*.txt)";
// In a Qt name filter the pattern in parentheses does the matching, so a translation must keep
// "(*.png)" unchanged.
inline constexpr std::string_view pngImagesFilter = "PNG images (*.png)";
inline constexpr std::string_view fileNameWord = "File name";
inline constexpr std::string_view filterWord = "Filter";
inline constexpr std::array fileDialogWords{fileNameWord, filterWord};
inline constexpr std::string_view shareBuild = "Share Build";
inline constexpr std::string_view importFromUid = "Import from uid";
inline constexpr std::string_view pasteBuild = "Paste Build";
inline constexpr std::string_view saveBuild = "Save Build";
inline constexpr std::string_view statScale = "Stat scale";
inline constexpr std::string_view dmgScale = "Dmg scale";
// Also tells the interface language: ServerNotices compares this text's translation with "星级",
// "Star" and "スター" to choose the notices. If a table's translation changes without that list, no
// notices are found for its language.
inline constexpr std::string_view star = "Star";
inline constexpr std::string_view notifications = "Notifications";
// Saving and opening files.
inline constexpr std::string_view exportedTo = "Build exported to ";
inline constexpr std::string_view importedFrom = "Build imported from ";
inline constexpr std::string_view targetWithoutName =
    "No file name was given, so nothing was saved.";
inline constexpr std::string_view targetIsFolder =
    "A folder was chosen, so nothing was saved. Please choose a file name.";
inline constexpr std::string_view targetNotAFile =
    "The chosen place is not a regular file, so nothing was saved.";
// Spells out the value of RecordChannels::kUnreadableStatesKey, so a renamed key must be changed
// here as well.
inline constexpr std::string_view savedBuildKeptAside =
    "The build saved last time could not be read. It is kept unchanged in the preferences file "
    "under \"unreadablestates\", and the app started with the default build.";
inline constexpr std::string_view savedBuildNotKeptAside =
    "The build saved last time could not be read, and the preferences file cannot be written, so "
    "it could not be kept aside. Auto-save is off so that it is not replaced; the app started "
    "with the default build.";
// Unlike the previous message, this one covers a stop to every write of the preferences, which is
// why it mentions the theme.
inline constexpr std::string_view savedBuildNotCopied =
    "The build saved last time could not be read, and it could not be copied aside unchanged. So "
    "that it is not replaced, nothing is written to the preferences file while the app runs: "
    "auto-save is off and choices such as the theme are not kept. The app started with the "
    "default build.";
inline constexpr std::string_view autoSaveWorksAgain = "Your build is saved automatically again.";

// The five texts left out here are in savingAndFileTexts; together the arrays hold each of the 31
// texts once (26 + 5). A new constant must be added to one by hand.
inline constexpr std::array all{saveFile,
                                saved,
                                showSavedBuilds,
                                failedToPost,
                                shareLinkTitle,
                                openLink,
                                copyLink,
                                buildPath,
                                importData,
                                exportData,
                                shareBuild,
                                importFromUid,
                                pasteBuild,
                                saveBuild,
                                statScale,
                                dmgScale,
                                star,
                                notifications,
                                exportedTo,
                                importedFrom,
                                targetWithoutName,
                                targetIsFolder,
                                targetNotAFile,
                                savedBuildKeptAside,
                                savedBuildNotKeptAside,
                                savedBuildNotCopied};
// The auto-save's own word and the file dialogs' words.
inline constexpr std::array savingAndFileTexts{autoSaveWorksAgain, textFilesFilter, pngImagesFilter,
                                               fileNameWord, filterWord};

}  // namespace lumvarro::record_texts
