#pragma once
// The words every table of rows builds its labels and titles from: a translated label, a text as
// it stands, and a number of the build in a chosen format. The stat panels' legend entries and
// the damage rows' titles are written in the same words and printed by the same code.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/state/build_state.h"

namespace lumvarro::labels {

// A number of the build. A whole number prints without a point in plain form; a real with one.
struct Amount {
  double value = 0.0;
  bool whole = false;

  constexpr Amount(int v) : value(v), whole(true) {}
  constexpr Amount(double v) : value(v), whole(false) {}
};

using StateNumber = double (*)(const BuildState&);
using AmountOf = Amount (*)(const BuildState&);

// How a number is written.
enum class NumberFormat : std::uint8_t {
  plain,             // 46.6, 48.0, 150
  twoDecimalsPlain,  // rounded to two decimals, then plain: 183.5, 184.0
  oneDecimal,        // 150.0
  twoDecimals,       // 3.50
  noDecimals,        // rounded to a whole number: 40
};

// A number a row reads: a constant, a member of the build state, or a formula over the state
// (one that gives an `Amount` says itself whether its value is whole).
class Number {
 public:
  constexpr Number() = default;
  constexpr Number(double constant) : constant_(constant) {}
  constexpr Number(int constant) : constant_(constant), whole_(true) {}
  constexpr Number(double BuildState::*member) : member_(member) {}
  template <class F>
  requires std::is_convertible_v<F, StateNumber>
  constexpr Number(F formula) : formula_(formula) {}
  template <class F>
  requires std::is_convertible_v<F, AmountOf>
  constexpr Number(F formula) : amount_(formula) {}

  double operator()(const BuildState& s) const { return amount(s).value; }
  Amount amount(const BuildState& s) const {
    if (amount_) return amount_(s);
    if (formula_) return formula_(s);
    if (member_) return s.*member_;
    return whole_ ? Amount(static_cast<int>(constant_)) : Amount(constant_);
  }

 private:
  double constant_ = 0.0;
  bool whole_ = false;
  double BuildState::*member_ = nullptr;
  StateNumber formula_ = nullptr;
  AmountOf amount_ = nullptr;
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
