#pragma once
// Readings of the engine's named lines (engine/buildcalc/stat_contributions.h) for a text's number:
// a chip states a set's, a resonance's or a passive's figure as the engine adds it into its totals,
// never as a figure of its own. The options column and the damage card read them.

#include "engine/buildcalc/stat_contributions.h"

namespace lumvarro::readings {

// The amount a line adds, whether or not it counts now.
template <const auto& Line>
double amountOf(const BuildState& s) {
  return static_cast<double>(Line.amount(s));
}

// The rate a line shows beside its name (a share of a base in percent), whether or not it counts.
template <const auto& Line>
double rateOf(const BuildState& s) {
  return Line.rate(s);
}

// A figure the engine declares as a constant (an attack's share, a cap).
template <auto Value>
double constantOf(const BuildState&) {
  return static_cast<double>(Value);
}

}  // namespace lumvarro::readings
