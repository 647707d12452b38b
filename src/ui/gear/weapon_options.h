#pragma once
// The weapon picker's options, grouped by weapon type, each group closed by the type's custom
// weapon; and the picture of every weapon key.

#include <span>
#include <string_view>
#include <vector>

namespace lumvarro::stats {

struct WeaponOption {
  std::string_view key;
  std::string_view name;  // translation key
  std::string_view type;  // "bow", "sword", "claymore", "polearm", "catalyst"
};

inline constexpr std::string_view kCustomWeaponName = "Custom";

// All 71 options: bows, swords, claymores, polearms, catalysts, each group in the picker's order.
std::span<const WeaponOption> weaponOptions();

// The options for a character's weapon type: that type's group, every group for "diy", none for
// another text.
std::vector<WeaponOption> weaponPickerOptions(std::string_view wtype);

// weaponImages: the image asset of a weapon key (its type's silhouette), or "" for a key the
// table lacks.
std::string_view weaponImage(std::string_view weaponKey);
// The silhouette of every weapon type, each once.
std::vector<std::string_view> weaponTypeImages();

// The option of a weapon key, or nullptr.
const WeaponOption* findWeaponOption(std::string_view weaponKey);

}  // namespace lumvarro::stats
