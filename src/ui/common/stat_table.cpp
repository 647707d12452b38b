/*
 * Walks a const table of stat rows against the build state and makes legend entries and bar
 * segments from it. Each row is asked twice, once for its entry and once for its segment, and may
 * yield both, either or neither. Both lists keep the table's order. Labels are put together piece
 * by piece, and numbers in them go through the same formatting as the values.
 */
#include "ui/common/stat_table.h"

#include <optional>

#include "app/i18n/translator.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout {

QString formatAmount(const Amount& amount, Form form) {
  // The forms most rows show are written straight into a QString, as labels::formatted writes
  // them.
  if (form == Form::oneDecimal) return numbertext::oneDecimalText(amount.value);
  // A plain amount not marked whole goes on to the general formatter below.
  if (form == Form::plain && amount.whole)
    return QString::number(static_cast<long long>(amount.value));
  return QString::fromStdString(labels::formatted(amount, form));
}

QColor Colour::toQColor() const {
  // Black wins over a custom RGB, and both win over the swatch, so the grey 500 inside kBlack is
  // never drawn.
  if (black) return QColor(Qt::black);
  // The top byte is full alpha: opaqueRgb(255, 128, 0) holds 0xff8000 and becomes 0xffff8000.
  if (custom) return QColor::fromRgb(static_cast<QRgb>(0xff000000u | rgb));
  return accent ? material::accent(swatch, shade) : material::color(swatch, shade);
}

QString labelText(const std::vector<TitlePiece>& label, const BuildState& s, const Translator& tr) {
  QString result;
  for (const TitlePiece& piece : label) {
    switch (piece.kind) {
      case TitlePiece::Kind::label:
        result += tr.translateUtf8(piece.text);
        break;
      case TitlePiece::Kind::text:
        result += QString::fromUtf8(piece.text);
        break;
      case TitlePiece::Kind::number:
        result += formatAmount(piece.number.amount(s), piece.format);
        break;
      case TitlePiece::Kind::firstRatio:  // a stat row has no terms
        break;
    }
  }
  return result;
}

StatRowDef entry(Condition shown, const char* key, Colour colour, AmountOf value, Form form) {
  return {shown, {label(key)}, value, form, colour};
}

StatRowDef entryWithoutBar(Condition shown, const char* key, Colour colour, AmountOf value,
                           Form form) {
  // The explicit never matters: a null segment condition would fall back to the entry's and draw a
  // bar.
  return {shown, {label(key)}, value, form, colour, never};
}

StatRowDef barOnly(Condition shown, Colour colour, AmountOf value) {
  // The entry's condition is never, so the empty label and the plain form go unused; the segment's
  // own condition does the work.
  return {never, {}, value, Form::plain, colour, shown};
}

StatRows buildStatRows(const std::vector<StatRowDef>& table, const BarRule& bars,
                       const BuildState& s, const Translator& tr, int statScale) {
  StatRows rows;
  for (const StatRowDef& row : table) {
    // Most rows of a table stand for sources the build does not have: their colour is not made.
    std::optional<QColor> colour;
    // Made at first use and then shared, so a row with both an entry and a segment works out its
    // colour once.
    const auto colourOf = [&]() -> const QColor& {
      if (!colour) colour = row.colour.toQColor();
      return *colour;
    };
    if (row.shown(s)) {
      const Amount value = row.value(s);
      results::LegendRow legend = results::buildStatRow(colourOf(), labelText(row.label, s, tr),
                                                        formatAmount(value, row.form));
      // The bare number is kept beside its formatted text, without the bar rule's factor.
      legend.value = value.value;
      rows.legend.push_back(std::move(legend));
    }
    // Asked even when the entry was not shown, which is how a barOnly row gets its segment.
    const Condition segmentShown = row.segmentShown ? row.segmentShown : row.shown;
    if (!segmentShown(s)) continue;
    const AmountOf segmentValue = row.segmentValue ? row.segmentValue : row.value;
    // The factor touches the segment alone: a value of 30 with a factor of 2 still reads 30 in the
    // legend while its bar is built from 60.
    const double value = segmentValue(s).value * bars.factor;
    // The sign is tested after the factor, and a value of exactly 0 still gets a segment.
    if (bars.negativeWithoutBar && value < 0) continue;
    rows.bars.push_back(results::buildStatBar(bars.kind, colourOf(), value, statScale));
  }
  return rows;
}

std::vector<std::string_view> labelWords(const std::vector<StatRowDef>& table) {
  std::vector<std::string_view> words;
  for (const StatRowDef& row : table) {
    for (const TitlePiece& piece : row.label) {
      // Only label pieces are translated; fixed text such as "%(" and numbers have no key. A key
      // used by several rows is listed once for each.
      if (piece.kind == TitlePiece::Kind::label) words.emplace_back(piece.text);
    }
  }
  return words;
}

}  // namespace lumvarro::layout
