#pragma once
// The playable characters and the custom character "diy", in the order every list shows them.

#include <array>
#include <optional>
#include <string_view>

struct CharacterRow {
  std::string_view key;
  std::string_view iconimage;
  std::string_view splashimage;
  std::string_view element;  // element key, "diy" for the custom character
  std::string_view wtype;    // weapon type, "diy" for the custom character
  int color;                 // theme index 0..25
  std::string_view en;       // English display name
  int energy;                // energy cost of the elemental burst
  std::string_view tcolor;   // Material Design palette swatch name
  bool spoiler;
};

extern const std::array<CharacterRow, 26> characterTable;

// The row of a character key, or nullptr for an unknown key.
const CharacterRow* findCharacter(std::string_view key);

// The character key of a theme index 0..25 (the inverse of "color"), or nullopt outside it.
std::optional<std::string_view> themeIdToCharacter(int themeId);
