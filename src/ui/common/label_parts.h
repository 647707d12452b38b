#pragma once
// The words every table of rows builds its labels and titles from: a translated label, a text as
// it stands, and a number of the build in a chosen format. The stat panels' legend entries and
// the damage rows' titles are written in the same words and printed by the same code.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/damage/attack_def.h"
#include "engine/state/build_state.h"

namespace lumvarro::labels {

// A number of the build and a number a row reads: a constant, a member of the build state, or a
// formula over the state (engine/damage/attack_def.h).
using attacks::Amount;
using attacks::AmountOf;
using attacks::Number;
using attacks::StateNumber;

// How a number is written.
enum class NumberFormat : std::uint8_t {
  plain,             // 46.6, 48.0, 150
  twoDecimalsPlain,  // rounded to two decimals, then plain: 183.5, 184.0
  oneDecimal,        // 150.0
  twoDecimals,       // 3.50
  noDecimals,        // rounded to a whole number: 40
};

// One piece of a label or title: a translated label, a text as it stands, a number, or the ratio
// of a damage row's first term.
struct TitlePiece {
  enum class Kind : std::uint8_t { label, text, number, firstRatio };

  Kind kind = Kind::text;
  std::string_view text{};
  Number number{};
  NumberFormat format = NumberFormat::plain;
};

constexpr TitlePiece label(std::string_view key) {
  return {TitlePiece::Kind::label, key, {}, NumberFormat::plain};
}
constexpr TitlePiece text(std::string_view asItStands) {
  return {TitlePiece::Kind::text, asItStands, {}, NumberFormat::plain};
}
constexpr TitlePiece number(Number value, NumberFormat format = NumberFormat::plain) {
  return {TitlePiece::Kind::number, {}, value, format};
}
constexpr TitlePiece firstRatio(NumberFormat format = NumberFormat::plain) {
  return {TitlePiece::Kind::firstRatio, {}, {}, format};
}

// The amount written in the format.
std::string formatted(const Amount& amount, NumberFormat format);

}  // namespace lumvarro::labels
