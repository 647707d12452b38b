#pragma once
// Small terms the stat tables are written with, so that a row reads like its line in the panel's
// description: on<&S::cryo2On>, characterIs<"ganyu">, equals<&S::artifact5mainstatcat, 5>,
// refined<3, 9>, fixed<20>, member<&S::CRbase>.

#include <string_view>
#include <type_traits>

#include "engine/buildcalc/contribution.h"
#include "ui/common/stat_table.h"

namespace lumvarro::layout::terms {

// A key of the character or weapon table as a template argument.
using buildcalc::Key;

template <auto Toggle>
bool on(const BuildState& s) {
  return s.*Toggle;
}

template <auto Member>
bool nonZero(const BuildState& s) {
  return s.*Member != 0;
}

// A choice or main-stat code equal to one value.
template <auto Member, auto Value>
bool equals(const BuildState& s) {
  return s.*Member == Value;
}

template <Key Character>
bool characterIs(const BuildState& s) {
  return s.character == Character.view();
}

// The character's own toggle: shown only while that character is chosen.
template <Key Character, auto Toggle>
bool characterWith(const BuildState& s) {
  return s.character == Character.view() && s.*Toggle;
}

template <Key Weapon>
bool weaponIs(const BuildState& s) {
  return s.weapon == Weapon.view();
}

// A member of the build state: a whole number prints without a point, a real with one.
template <auto Member>
Amount member(const BuildState& s) {
  using Value = std::remove_cvref_t<decltype(s.*Member)>;
  if constexpr (std::is_integral_v<Value>) {
    return static_cast<int>(s.*Member);
  } else {
    return static_cast<double>(s.*Member);
  }
}

// A fixed whole number ("20").
template <int Value>
Amount fixed(const BuildState&) {
  return Value;
}

// A whole number a x r + b of the weapon's refinement r.
template <int A, int B>
Amount refined(const BuildState& s) {
  return A * s.weaponref + B;
}

}  // namespace lumvarro::layout::terms
