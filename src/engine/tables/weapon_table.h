#pragma once
// The 66 weapons that weapon selection knows, in the order it tests them, and the passive toggles
// each one owns.

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/state/options.h"
#include "engine/tables/weapon_curves.h"
#include "engine/tables/weapon_list.h"

enum class SecondaryStat {
  atkPercent,
  critRate,
  critDmg,
  energyRecharge,
  hpPercent,
  defPercent,
  elementalMastery,
  physicalDmg,
};

// Elemental Mastery takes an integer series, every other secondary stat a percent series.
using SecondarySeries = std::variant<const RealSeries*, const EmSeries*>;

struct WeaponRow {
  std::string_view key;
  WeaponType type;
  std::string_view label;
  const AtkCurve* baseAtk;
  SecondaryStat secondary;
  SecondarySeries series;
};

std::span<const WeaponRow> weaponRows();

// The row with exactly this key, if any.
const WeaponRow* findWeaponRow(std::string_view key);

// A truth-valued passive toggle of one weapon. It takes onSelection when its weapon is selected
// (nullopt: left as it is) and false when any other key is selected.
struct WeaponToggle {
  std::string_view weapon;
  bool BuildOptions::*flag;
  std::optional<bool> onSelection;
};

// A stack count that selecting its weapon sets and selecting another weapon keeps.
struct WeaponStackSetting {
  std::string_view weapon;
  int BuildOptions::*stack;
  int onSelection;
};

std::span<const WeaponToggle> weaponToggles();
std::span<const WeaponStackSetting> weaponStackSettings();
