#pragma once
// Every weapon with its key, label (a translation key) and type, in the weapon table's order.

#include <optional>
#include <span>
#include <string_view>

enum class WeaponType { bow, sword, claymore, polearm, catalyst };

// "bow", "sword", "claymore", "polearm", "catalyst": also the keys of the picker's "Custom"
// options.
std::string_view toText(WeaponType type);
std::optional<WeaponType> weaponTypeFromText(std::string_view text);

struct WeaponListEntry {
  std::string_view key;
  std::string_view label;
  WeaponType type;
};

std::span<const WeaponListEntry> weaponList();
