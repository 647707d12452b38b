#pragma once
// Building blocks of the stat sections: itemised contributions summed in a fixed order.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/state/build_state.h"
#include "engine/tables/weapon_figures.h"

namespace buildcalc {

// Integer arithmetic of the stat sections; wide enough that no product of inputs overflows.
using Whole = std::int64_t;

// An integer product divided by 100 as a real.
constexpr double hundredths(Whole product) {
  return static_cast<double>(product) / 100.0;
}

// The nearest whole number, halves away from zero.
inline Whole nearest(double x) {
  return std::llround(x);
}

// One line of a bonus sum: it adds `amount` when `counts` holds, else nothing. A line that applies
// a percentage or a per-stack value also gives that `rate`, which a panel shows beside its name.
template <typename T>
struct Contribution {
  bool (*counts)(const BuildState&);
  T (*amount)(const BuildState&);
  double (*rate)(const BuildState&) = nullptr;
};

// Adds the contributions that count, from the first to the last.
template <typename T>
T sumOf(const BuildState& s, std::span<const Contribution<T>> lines) {
  T sum{};
  for (const auto& line : lines)
    if (line.counts(s)) sum += line.amount(s);
  return sum;
}

// A key (element, character, weapon) as a template argument.
template <std::size_t N>
struct Key {
  char text[N];
  constexpr Key(const char (&key)[N]) { std::copy_n(key, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

inline bool isCharacter(const BuildState& s, std::string_view key) {
  return s.character == key;
}

inline bool isWeapon(const BuildState& s, std::string_view key) {
  return s.weapon == key;
}

// A whole-number figure of the equipped weapon's passive at its refinement, in an integer sum.
template <WeaponFigure Figure>
Whole refinedWhole(const BuildState& s) {
  return wholeFigure<Figure>(s.weaponref);
}

// The same figure in a real sum.
template <WeaponFigure Figure>
double refined(const BuildState& s) {
  return static_cast<double>(wholeFigure<Figure>(s.weaponref));
}

// A figure in tenths or hundredths of the equipped weapon's passive, as the sums add it.
template <WeaponFigure Figure>
double refinedStep(const BuildState& s) {
  return steppedFigure<Figure>(s.weaponref);
}

inline bool always(const BuildState&) {
  return true;
}

template <auto Toggle>
bool on(const BuildState& s) {
  return s.*Toggle;
}

// A character's own talent or constellation option: its chip shows only for that character, so
// it counts only while that character is current; left on, it must not act on the next one.
template <Key Character, auto Toggle>
bool ownOn(const BuildState& s) {
  return s.character == Character.view() && s.*Toggle;
}

// A member's value in a real sum (integer members join it as reals).
template <auto Member>
double real(const BuildState& s) {
  return static_cast<double>(s.*Member);
}

// A member's value in an integer sum.
template <auto Member>
Whole whole(const BuildState& s) {
  return s.*Member;
}

// A rate function's value as a real, for a line's `rate`.
template <auto Rate>
double realOf(const BuildState& s) {
  return static_cast<double>(Rate(s));
}

// A fixed amount (20.0 in a real sum, Whole{80} in an integer sum).
template <auto Amount>
decltype(Amount) constant(const BuildState&) {
  return Amount;
}

}  // namespace buildcalc
