#pragma once
// Writes the build record: the 209 record keys in order with the build's current values.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/state/build_state.h"

namespace record {

// The record as an ordered map of the 209 keys to the current values; reads only the state.
nlohmann::ordered_json exportdata(const BuildState& s);

// The record as compact JSON text (UTF-8); reals keep a fraction ("100.0").
std::string recordText(const BuildState& s);

// A real in its shortest form that reads back as the same number, with a fraction or exponent.
std::string realText(double value);

}  // namespace record
