#pragma once
// Small terms the stat tables are written with, so that a row reads like its line in the panel's
// description: on<&S::cryo2On>, characterIs<"ganyu">, equals<&S::artifact5mainstatcat, 5>,
// member<&S::CRbase>, and the engine's own lines: counts<critrate::nilouC6>,
// part<critrate::nilouC6>. A figure of the game is never worked out here: the engine's line gives
// it.

#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/stat_parts.h"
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

template <auto Member>
bool positive(const BuildState& s) {
  return s.*Member > 0;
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

// A line of the engine's stat sections (buildcalc::parts): whether it counts, what it adds and
// the rate it applies, as the engine works them out.
template <const auto& Part>
bool counts(const BuildState& s) {
  return Part.counts(s);
}

template <const auto& Part, Condition Also>
bool countsAnd(const BuildState& s) {
  return Part.counts(s) && Also(s);
}

// A real line's amount; a whole-number line's prints without a point.
template <const auto& Part>
Amount part(const BuildState& s) {
  const auto amount = Part.amount(s);
  if constexpr (std::is_integral_v<decltype(amount)>) {
    return static_cast<int>(amount);
  } else {
    return amount;
  }
}

// A real line whose amount is a whole number, printed without a point ("20", "-100").
template <const auto& Part>
Amount wholePart(const BuildState& s) {
  return static_cast<int>(std::lround(Part.amount(s)));
}

// What the lines add together, each while it counts.
template <const auto&... Parts>
Amount sumOfParts(const BuildState& s) {
  return (buildcalc::parts::added(s, Parts) + ...);
}

template <const auto&... Parts>
Amount wholeSumOfParts(const BuildState& s) {
  return static_cast<int>(std::lround((buildcalc::parts::added(s, Parts) + ...)));
}

template <const auto& Part>
Amount rate(const BuildState& s) {
  return Part.rate(s);
}

// A rate that is a whole number, printed without a point ("%(25)").
template <const auto& Part>
Amount wholeRate(const BuildState& s) {
  return static_cast<int>(std::lround(Part.rate(s)));
}

// "<name>%(<rate>)": a rate written plain is a whole number ("%(25)"), else it has one decimal.
template <const auto& Part>
std::vector<TitlePiece> nameWithRate(const char* name, Form rateForm) {
  return {label(name), text("%("),
          number(rateForm == Form::plain ? wholeRate<Part> : rate<Part>, rateForm), text(")")};
}

// A part that is a share of a base: "<name>%(<rate>)" over what it adds, with one decimal.
template <const auto& Part, Condition Shown = counts<Part>>
StatRowDef shareRow(const char* name, Form rateForm, Colour colour) {
  return {Shown, nameWithRate<Part>(name, rateForm), part<Part>, Form::oneDecimal, colour};
}

// A fixed whole number ("20").
template <int Value>
Amount fixed(const BuildState&) {
  return Value;
}

}  // namespace lumvarro::layout::terms
