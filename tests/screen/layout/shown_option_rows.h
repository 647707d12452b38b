#pragma once
// A tile's shown rows as their QML delegates read them: the control and its roles by name.

#include <QString>
#include <QVariantMap>
#include <vector>

#include "screen/layout/options/option_roles.h"
#include "screen/layout/options/option_tile.h"

namespace lumvarro::options {

struct ShownRow {
  QString control;
  QVariantMap row;
};

inline std::vector<ShownRow> shownRows(const OptionTileDef& def, const BuildState& s,
                                       const Translator& tr, const TextControllers& texts) {
  std::vector<ShownRow> rows;
  for (const OptionFace& face : buildOptionTileFaces(def, s, tr, texts).faces)
    rows.push_back({controlName(face.source->control), faceMap(face)});
  return rows;
}

}  // namespace lumvarro::options
