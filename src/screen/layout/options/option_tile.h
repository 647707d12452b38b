#pragma once
// The generic builder of the options column: a tile's tables turned into rows for QML, with every
// label translated and composed, for the build as it stands.

#include <QRegularExpression>
#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/theme/material_colors.h"
#include "screen/layout/options/option_face.h"
#include "screen/layout/options/option_roles.h"
#include "screen/layout/options/option_row.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::options {

// A tile of the column: its header, whether it starts expanded, when it shows, its tables and
// the colour of its chips (the theme's primary colour when none).
struct OptionTileDef {
  std::string_view title;
  bool startsExpanded = false;
  Condition shown = nullptr;  // nullptr: always
  std::vector<std::span<const OptionRow>> tables;
  std::optional<material::Swatch> chipSwatch{};
};

// A tile as plain faces, one per shown row, for comparing with the tile shown.
struct OptionTileFaces {
  QString title;
  bool shown = true;
  std::vector<OptionFace> faces;
  std::vector<const OptionRow*> sources;  // the table row of each face
};

// Whether a row shows for the build: its character and its further condition.
bool rowShown(const OptionRow& row, const BuildState& s);
// The tile's shown rows for the build, each with its face and the table row it shows.
OptionTileFaces buildOptionTileFaces(const OptionTileDef& def, const BuildState& s,
                                     const Translator& tr, const TextControllers& texts);

// What a field takes: from the domain of its record key, else its own kind and length.
FieldShape fieldShape(const OptionRow& row);
// The characters a field takes at most; 0: no limit.
int fieldLength(const FieldShape& shape);
// The whole text a field takes (its validator).
QRegularExpression fieldPattern(const FieldShape& shape);

// What a field keeps of a typed text: digits only up to the field's whole digits, or for a
// decimal field the leading digits, point and decimals its shape takes.
QString fieldText(const OptionRow& row, const QString& typed);

}  // namespace lumvarro::options
