#pragma once
// Small terms the stat tables are written with, so that a row reads like its line in the panel's
// description: on<&S::cryo2On>, characterIs<"ganyu">, equals<&S::artifact5mainstatcat, 5>,
// member<&S::CRbase>, and the engine's own lines: counts<critrate::nilouC6>,
// contribution<critrate::nilouC6>. A figure of the game is never worked out here: the engine's line
// gives it.

#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/stat_contributions.h"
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

// A line of the engine's stat sections (buildcalc::contributions): whether it counts, what it adds
// and the rate it applies, as the engine works them out.
template <const auto& kContribution>
bool counts(const BuildState& s) {
  return kContribution.counts(s);
}

template <const auto& kContribution, Condition Also>
bool countsAnd(const BuildState& s) {
  return kContribution.counts(s) && Also(s);
}

// A real line's amount; a whole-number line's prints without a point.
template <const auto& kContribution>
Amount contribution(const BuildState& s) {
  const auto amount = kContribution.amount(s);
  if constexpr (std::is_integral_v<decltype(amount)>) {
    return static_cast<int>(amount);
  } else {
    return amount;
  }
}

// A real line whose amount is a whole number, printed without a point ("20", "-100").
template <const auto& kContribution>
Amount wholeContribution(const BuildState& s) {
  return static_cast<int>(std::lround(kContribution.amount(s)));
}

// What the lines add together, each while it counts.
template <const auto&... kContributions>
Amount sumOfContributions(const BuildState& s) {
  return (buildcalc::contributions::added(s, kContributions) + ...);
}

template <const auto&... kContributions>
Amount wholeSumOfContributions(const BuildState& s) {
  return static_cast<int>(std::lround((buildcalc::contributions::added(s, kContributions) + ...)));
}

template <const auto& kContribution>
Amount rate(const BuildState& s) {
  return kContribution.rate(s);
}

// A rate that is a whole number, printed without a point ("%(25)").
template <const auto& kContribution>
Amount wholeRate(const BuildState& s) {
  return static_cast<int>(std::lround(kContribution.rate(s)));
}

// "<name>%(<rate>)": a rate written plain is a whole number ("%(25)"), else it has one decimal.
template <const auto& kContribution>
std::vector<TitlePiece> nameWithRate(const char* name, Form rateForm) {
  return {
      label(name), text("%("),
      number(rateForm == Form::plain ? wholeRate<kContribution> : rate<kContribution>, rateForm),
      text(")")};
}

// A contribution that is a share of a base: "<name>%(<rate>)" over what it adds, with one decimal.
template <const auto& kContribution, Condition Shown = counts<kContribution>>
StatRowDef shareRow(const char* name, Form rateForm, Colour colour) {
  return {Shown, nameWithRate<kContribution>(name, rateForm), contribution<kContribution>,
          Form::oneDecimal, colour};
}

// A fixed whole number ("20").
template <int Value>
Amount fixed(const BuildState&) {
  return Value;
}

}  // namespace lumvarro::layout::terms
