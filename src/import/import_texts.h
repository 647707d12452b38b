#pragma once
// Texts of the profile import, by their English wording (the translation keys).

#include <array>
#include <string_view>

namespace lumvarro::import_texts {

inline constexpr std::string_view uidLabel = "UID:";
inline constexpr std::string_view importButton = "import";
inline constexpr std::string_view help =
    "Uid begins with 2 or 5 are not supported.\r\n"
    "Please make sure you have made your profiles public in the game.\r\n"
    "Only characters fully equiped and support by this app will be shown.\r\n"
    "Only characters and artifacts mainsstat and substats will be set.\r\n";
inline constexpr std::string_view hint = "Click the character icon to set the stats";
inline constexpr std::string_view failedToGet = "Failed to get ";
// In place of the hint when the answer came but no icon could be made (a hidden showcase).
inline constexpr std::string_view noCharacters = "This profile shows no characters to import";

inline constexpr std::array all{uidLabel, importButton, help, hint, failedToGet, noCharacters};

}  // namespace lumvarro::import_texts
