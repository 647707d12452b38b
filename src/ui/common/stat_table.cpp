#include "ui/common/stat_table.h"

#include "app/i18n/translator.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout {

QString formatAmount(const Amount& amount, Form form) {
  if (form == Form::oneDecimal) {
    return QString::fromStdString(numbertext::oneDecimal(amount.value));
  }
  if (amount.whole) {
    return QString::fromStdString(numbertext::plain(static_cast<long long>(amount.value)));
  }
  return QString::fromStdString(numbertext::plain(amount.value));
}

QColor Colour::toQColor() const {
  if (black) return QColor(Qt::black);
  return accent ? material::accent(swatch, shade) : material::color(swatch, shade);
}

QString labelText(const std::vector<LabelPiece>& label, const BuildState& s, const Translator& tr) {
  QString result;
  for (const LabelPiece& piece : label) {
    switch (piece.kind) {
      case LabelPiece::Kind::word:
        result += tr.translate(QString::fromUtf8(piece.text));
        break;
      case LabelPiece::Kind::text:
        result += QString::fromUtf8(piece.text);
        break;
      case LabelPiece::Kind::number:
        result += formatAmount(piece.number(s), piece.form);
        break;
    }
  }
  return result;
}

StatRows buildStatRows(const std::vector<StatRowSpec>& table, results::StatBarKind barKind,
                       const BuildState& s, const Translator& tr, int statScale) {
  StatRows rows;
  for (const StatRowSpec& row : table) {
    const QColor colour = row.colour.toQColor();
    if (row.shown(s)) {
      rows.legend.push_back(results::buildStatRow(colour, labelText(row.label, s, tr),
                                                  formatAmount(row.value(s), row.form)));
    }
    const Condition segmentShown = row.segmentShown ? row.segmentShown : row.shown;
    if (segmentShown(s)) {
      const AmountOf segmentValue = row.segmentValue ? row.segmentValue : row.value;
      rows.bars.push_back(results::buildStatBar(barKind, colour, segmentValue(s).value, statScale));
    }
  }
  return rows;
}

}  // namespace lumvarro::layout
