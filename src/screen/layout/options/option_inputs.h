#pragma once
// Everything the faces of a tile are made from, read without composing a single text: which rows
// show, the numbers and states they read of the build, the fields' texts and the language. Equal
// inputs make equal faces, so a tile whose inputs did not move since it was last built keeps its
// faces and tells QML nothing, and a change that touches none of its rows (the level, the enemy)
// costs it only these readings.

#include <QString>
#include <string>
#include <vector>

#include "app/text_controllers.h"
#include "engine/state/build_state.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::options {

struct OptionTileDef;

struct TileInputs {
  QString language;
  std::string character;
  // Whether the tile shows, then per row of its tables for any character or this one whether it
  // shows and, for a shown row, the numbers and states its face reads, in table order.
  std::vector<double> readings;
  std::vector<QString> fieldTexts;  // the text of each shown field, in table order

  bool operator==(const TileInputs&) const = default;
};

struct OptionRow;

// The rows of a tile's tables that `character` may show, those of any character and its own, in
// table order: the inputs of a tile pass over other characters' rows.
struct CharacterRows {
  std::string character;
  std::vector<const OptionRow*> rows;
};
CharacterRows characterRows(const OptionTileDef& def, const std::string& character);

TileInputs tileInputs(const OptionTileDef& def, const BuildState& s, const Translator& tr,
                      const TextControllers& texts);
// The same, read over `rows`, the tile's rows of the character of `s`.
TileInputs tileInputs(const OptionTileDef& def, const CharacterRows& rows, const BuildState& s,
                      const Translator& tr, const TextControllers& texts);

}  // namespace lumvarro::options
