#include "screen/layout/options/option_tile.h"

#include <QRegularExpression>
#include <algorithm>

#include "app/i18n/translated.h"

namespace lumvarro::options {

bool rowShown(const OptionRow& row, const BuildState& s) {
  return (row.character.empty() || row.character == s.character) && (!row.shown || row.shown(s));
}

OptionView optionView(const OptionFace& face) {
  return {controlName(face.source->control), faceMap(face)};
}

OptionView optionView(const OptionRow& row, const BuildState& s, const Translator& tr,
                      const TextControllers& texts) {
  return optionView(optionFace(row, s, tr, texts));
}

OptionTileFaces buildOptionTileFaces(const OptionTileDef& def, const BuildState& s,
                                     const Translator& tr, const TextControllers& texts) {
  OptionTileFaces tile{translated(tr, def.title), !def.shown || def.shown(s), {}, {}};
  if (!tile.shown) return tile;
  for (const std::span<const OptionRow> table : def.tables) {
    for (const OptionRow& row : table) {
      if (!rowShown(row, s)) continue;
      tile.faces.push_back(optionFace(row, s, tr, texts));
      tile.sources.push_back(&row);
    }
  }
  return tile;
}

OptionTile buildOptionTile(const OptionTileDef& def, const BuildState& s, const Translator& tr,
                           const TextControllers& texts) {
  OptionTileFaces faces = buildOptionTileFaces(def, s, tr, texts);
  OptionTile tile{std::move(faces.title), faces.shown, def.startsExpanded, {}, {}};
  for (const OptionFace& face : faces.faces) tile.rows.push_back(optionView(face));
  tile.sources = std::move(faces.sources);
  return tile;
}

QString fieldText(const OptionRow& row, const QString& typed) {
  static const QRegularExpression digits(QStringLiteral("\\D"));
  static const QRegularExpression decimal(QStringLiteral("^\\d+\\.?\\d{0,2}"));
  QString kept;
  if (row.fieldKind == FieldKind::digits) {
    kept = typed;
    kept.remove(digits);
  } else {
    kept = decimal.match(typed).captured(0);
  }
  return row.maxLength > 0 ? kept.left(row.maxLength) : kept;
}

results::RoleValues toRoles(const OptionView& view) {
  return {view.control, view.row};
}

results::RoleValues toRoles(const OptionFace& face) {
  return toRoles(optionView(face));
}

}  // namespace lumvarro::options
