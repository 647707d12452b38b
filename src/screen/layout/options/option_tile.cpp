/*
 * Turns a tile's tables into the faces of the rows that apply to a build, and derives from a field
 * row what text it may hold. The field functions share one FieldShape: fieldShape works it out,
 * and the length, the pattern and the cleaning of typed text follow from it, so they agree on the
 * limits.
 */
#include "screen/layout/options/option_tile.h"

#include <QRegularExpression>
#include <algorithm>

#include "app/i18n/translated.h"
#include "app/record/record_domains.h"

namespace lumvarro::options {

bool rowShown(const OptionRow& row, const BuildState& s) {
  return (row.character.empty() || row.character == s.character) && (!row.shown || row.shown(s));
}

OptionTileFaces buildOptionTileFaces(const OptionTileDef& def, const BuildState& s,
                                     const Translator& tr, const TextControllers& texts) {
  OptionTileFaces tile{translated(tr, def.title), !def.shown || def.shown(s), {}, {}};
  // A hidden tile keeps its title but gets no faces, so none of its rows are composed.
  if (!tile.shown) return tile;
  for (const std::span<const OptionRow> table : def.tables) {
    for (const OptionRow& row : table) {
      if (!rowShown(row, s)) continue;
      tile.faces.push_back(optionFace(row, s, tr, texts));
      // Pushed together with the face, so one index serves both lists.
      tile.sources.push_back(&row);
    }
  }
  return tile;
}

FieldShape fieldShape(const OptionRow& row) {
  if (row.recordKey.empty())
    return {row.fieldKind == FieldKind::decimal, row.maxLength,
            row.fieldKind == FieldKind::decimal ? 2 : 0};
  const std::optional<record::NumberDomain> domain = record::numberDomain(row.recordKey);
  if (!domain) return {};
  return {!domain->whole, domain->wholeDigits(), domain->whole ? 0 : domain->decimals};
}

int fieldLength(const FieldShape& shape) {
  if (shape.wholeDigits <= 0) return 0;
  // 3 whole digits and 2 decimals give 3 + 1 + 2 = 6, the 1 being the point.
  return shape.wholeDigits + (shape.decimal ? 1 + shape.decimals : 0);
}

QRegularExpression fieldPattern(const FieldShape& shape) {
  const QString whole =
      shape.wholeDigits > 0 ? QStringLiteral("{1,%1}").arg(shape.wholeDigits) : QStringLiteral("+");
  if (!shape.decimal)
    return QRegularExpression(QStringLiteral("\\d") +
                              (shape.wholeDigits > 0
                                   ? QStringLiteral("{0,%1}").arg(shape.wholeDigits)
                                   : QStringLiteral("*")));
  return QRegularExpression(
      QStringLiteral("(\\d%1(\\.\\d{0,%2})?)?").arg(whole).arg(shape.decimals));
}

QString fieldText(const OptionRow& row, const QString& typed) {
  static const QRegularExpression notDigit(QStringLiteral("\\D"));
  const FieldShape shape = fieldShape(row);
  if (!shape.decimal) {
    QString kept = typed;
    kept.remove(notDigit);
    return shape.wholeDigits > 0 ? kept.left(shape.wholeDigits) : kept;
  }
  // The leading part that the field's pattern takes.
  const QRegularExpression leading(QStringLiteral("^") + fieldPattern(shape).pattern());
  // With 3 whole digits and 2 decimals, "12.345" keeps "12.34" and "1234" keeps "123"; a text that
  // starts with a letter keeps nothing.
  return leading.match(typed).captured(0);
}

}  // namespace lumvarro::options
