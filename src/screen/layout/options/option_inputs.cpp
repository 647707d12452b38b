/*
 * Collects the numbers, states and field texts that a tile's faces depend on into one comparable
 * TileInputs, without composing labels. characterRows first narrows the tables to the rows a
 * character may show; tileInputs then walks them in order, writing a shown flag for each and, if
 * it shows, its readings through Reader. The order and the flags are what make two results
 * comparable, so Reader has to cover everything option_face.cpp reads from the build.
 */
#include "screen/layout/options/option_inputs.h"

#include "app/i18n/translator.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/option_tile.h"

namespace lumvarro::options {
namespace tile_inputs {

// The readings of one tile, appended in the order the faces read them.
class Reader {
 public:
  Reader(const BuildState& s, TileInputs& inputs) : s_(s), inputs_(inputs) {}

  void flag(bool on) { inputs_.readings.push_back(on ? 1 : 0); }

  // A row without a member adds nothing. That keeps results comparable, because whether a row has
  // a member is fixed by its table and does not change with the build.
  void target(const handlers::Target& member) {
    if (const auto* v = std::get_if<handlers::BoolVar>(&member); v && *v) return flag(s_.**v);
    if (const auto* v = std::get_if<handlers::IntVar>(&member); v && *v)
      return inputs_.readings.push_back(s_.**v);
    if (const auto* v = std::get_if<handlers::RealVar>(&member); v && *v)
      return inputs_.readings.push_back(s_.**v);
  }

  // Fixed text adds nothing, as it varies only with the language, which is stored separately. A
  // rowValue() piece has no reading either; its number is already recorded by target.
  void piece(const Piece& piece) {
    if (piece.reading) inputs_.readings.push_back(piece.reading(s_));
  }

  void label(const Label& label) {
    for (int i = 0; i < label.count; ++i) piece(label.pieces[static_cast<std::size_t>(i)]);
  }

  void sliderRange(const OptionRow& row) {
    const handlers::HandlerDef* def = handlers::findOptionHandler(row.handler);
    const handlers::Store* store = def ? handlers::slideStore(*def) : nullptr;
    // Only a store with a range of its own adds its three step values.
    if (!store || !store->range) return;
    const handlers::SliderSteps steps = handlers::sliderSteps(*store, s_);
    inputs_.readings.insert(inputs_.readings.end(),
                            {static_cast<double>(steps.min), static_cast<double>(steps.max),
                             static_cast<double>(steps.divisions)});
  }

  // What the face of a shown row reads: its member (the number of a rowValue() piece too), its
  // labels' numbers, its states and its range.
  void row(const OptionRow& row) {
    target(row.member);
    label(row.label);
    label(row.chipLabel);
    piece(row.indicator);
    for (const ChoiceChip& chip : row.chips) label(chip.label);
    if (row.selectedWhen) flag(row.selectedWhen(s_));
    if (row.chipMember) flag(s_.*row.chipMember);
    if (row.control == Control::slider) sliderRange(row);
  }

 private:
  const BuildState& s_;
  TileInputs& inputs_;
};

}  // namespace tile_inputs

// The result points into the tables of `def`, which must outlive it.
CharacterRows characterRows(const OptionTileDef& def, const std::string& character) {
  CharacterRows shown{character, {}};
  for (const std::span<const OptionRow> table : def.tables)
    for (const OptionRow& row : table)
      if (row.character.empty() || row.character == character) shown.rows.push_back(&row);
  return shown;
}

TileInputs tileInputs(const OptionTileDef& def, const BuildState& s, const Translator& tr,
                      const TextControllers& texts) {
  return tileInputs(def, characterRows(def, s.character), s, tr, texts);
}

// `rows` must have been made from the same `def` and for s.character. The character stored in the
// result is taken from `s`, not from `rows`, so a stale list would go unnoticed.
TileInputs tileInputs(const OptionTileDef& def, const CharacterRows& rows, const BuildState& s,
                      const Translator& tr, const TextControllers& texts) {
  TileInputs inputs{tr.language(), s.character, {}, {}};
  // An estimate: one flag for the tile, then a flag and one reading per row. Rows with more
  // readings just make the vector grow.
  inputs.readings.reserve(2 * rows.rows.size() + 1);
  tile_inputs::Reader reader(s, inputs);
  const bool tileShown = !def.shown || def.shown(s);
  reader.flag(tileShown);
  // A hidden tile ends with the single reading 0, so changes to its rows do not alter its inputs.
  if (!tileShown) return inputs;
  // Another character's rows stay hidden: the character read above stands for them.
  for (const OptionRow* row : rows.rows) {
    const bool shown = rowShown(*row, s);
    // The flag precedes the row's readings, so equal vectors describe the same shown rows. A shown
    // tile with one hidden row and then a drop-down at 3 gives 1, 0, 1, 3.
    reader.flag(shown);
    if (!shown) continue;
    reader.row(*row);
    if (row->controller) inputs.fieldTexts.push_back(texts.*row->controller);
  }
  return inputs;
}

}  // namespace lumvarro::options
