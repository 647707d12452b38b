#pragma once
// The itemised stat blocks of the stat panels as const tables: each row is one legend entry and,
// usually, one bar segment of the same condition, colour and number. One generic builder turns a
// table into legend entries and bar segments.

#include <QColor>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "app/theme/material_colors.h"
#include "engine/state/build_state.h"
#include "ui/common/label_parts.h"
#include "ui/results/stat_bar.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::layout {

using labels::Amount;
using labels::AmountOf;
using labels::label;
using labels::number;
using labels::NumberFormat;
using labels::text;
using labels::TitlePiece;
// How a row's value is written.
using Form = NumberFormat;
QString formatAmount(const Amount& amount, Form form);

using Condition = bool (*)(const BuildState&);

// A Material palette colour: a swatch at a primary or accent shade, black, or an opaque RGB.
struct Colour {
  material::Swatch swatch = material::Swatch::grey;
  int shade = 500;
  bool accent = false;
  bool black = false;
  unsigned rgb = 0;  // 0xRRGGBB, used when `custom`
  bool custom = false;
  QColor toQColor() const;
};
inline constexpr Colour kBlack{material::Swatch::grey, 500, false, true};
constexpr Colour accentOf(material::Swatch swatch) {
  return {swatch, 200, true, false};
}
constexpr Colour shade(material::Swatch swatch, int level = 500) {
  return {swatch, level};
}
constexpr Colour opaqueRgb(int red, int green, int blue) {
  return {material::Swatch::grey,
          500,
          false,
          false,
          static_cast<unsigned>(red << 16 | green << 8 | blue),
          true};
}

struct StatRowDef {
  Condition shown;
  std::vector<TitlePiece> label;
  AmountOf value;
  Form form;
  Colour colour;
  Condition segmentShown = nullptr;  // the bar segment's own condition; the entry's when null
  AmountOf segmentValue = nullptr;   // the bar segment's own value; the entry's when null
};

// A flat sub stat of one artifact: the slot's word ("a1" ... "a5") and the value, while on.
template <auto On, auto Value>
StatRowDef flatSubStatRow(const char* slot, Colour colour) {
  return {[](const BuildState& s) { return s.*On; },
          {label(slot)},
          [](const BuildState& s) -> Amount { return s.*Value; },
          Form::oneDecimal,
          colour};
}

// A percent sub stat of one artifact: "a<n>%(percent)" and the amount it adds, while on.
template <auto On, auto Percent, auto Added>
StatRowDef percentSubStatRow(const char* slot, Colour colour) {
  return {
      [](const BuildState& s) { return s.*On; },
      {label(slot), text("%("),
       number([](const BuildState& s) -> Amount { return s.*Percent; }, Form::plain), text(")")},
      [](const BuildState& s) -> Amount { return s.*Added; },
      Form::oneDecimal,
      colour};
}

// A percent main stat of sands, goblet or circlet: "a<n>%(percent)" and the amount it adds, while
// the slot's main-stat code is `Code`.
template <auto MainStatCode, int Code, auto Percent, auto Added>
StatRowDef percentMainStatRow(const char* slot, Colour colour) {
  return {
      [](const BuildState& s) { return s.*MainStatCode == Code; },
      {label(slot), text("%("),
       number([](const BuildState& s) -> Amount { return s.*Percent; }, Form::plain), text(")")},
      [](const BuildState& s) -> Amount { return s.*Added; },
      Form::oneDecimal,
      colour};
}

inline bool always(const BuildState&) {
  return true;
}
inline bool never(const BuildState&) {
  return false;
}

// A one-word entry: the translated label over the value, with a bar of the same value.
StatRowDef entry(Condition shown, const char* label, Colour colour, AmountOf value,
                 Form form = Form::plain);
// The same entry without a bar segment.
StatRowDef entryWithoutBar(Condition shown, const char* label, Colour colour, AmountOf value,
                           Form form = Form::plain);
// A bar segment alone, for a table whose bar row is ordered apart from its legend.
StatRowDef barOnly(Condition shown, Colour colour, AmountOf value);

struct StatRows {
  std::vector<results::LegendRow> legend;
  std::vector<results::StatBar> bars;

  bool operator==(const StatRows&) const = default;
};

// How a table's bar segments are drawn: their kind, a factor on each segment's value, and whether
// a negative value goes without a segment (as in the bonus groups) or keeps one of width 0.
struct BarRule {
  results::StatBarKind kind = results::StatBarKind::flat;
  double factor = 1.0;
  bool negativeWithoutBar = false;

  BarRule(results::StatBarKind barKind, double valueFactor = 1.0, bool skipNegative = false)
      : kind(barKind), factor(valueFactor), negativeWithoutBar(skipNegative) {}
};

QString labelText(const std::vector<TitlePiece>& label, const BuildState& s, const Translator& tr);
StatRows buildStatRows(const std::vector<StatRowDef>& table, const BarRule& bars,
                       const BuildState& s, const Translator& tr, int statScale);

// The translation keys of a table's labels, for the module's text list.
std::vector<std::string_view> labelWords(const std::vector<StatRowDef>& table);

}  // namespace lumvarro::layout
