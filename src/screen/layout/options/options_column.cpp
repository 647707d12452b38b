/*
 * Defines the panel's tiles and keeps what QML shows in step with the build. OptionsColumn passes
 * each refresh on to its tile models; a tile composes new faces only when its inputs or chip
 * colour changed, then updates its row model and signals. Typed text goes the other way: type
 * cleans it, stores it in the controller and calls the handler.
 */
#include "screen/layout/options/options_column.h"

#include "app/i18n/translated.h"
#include "app/my_home_page_state.h"
#include "app/theme/character_themes.h"
#include "screen/layout/options/option_tables.h"
#include "ui/handlers/handler_registry.h"

namespace lumvarro {
namespace options {
namespace {

bool diyShown(const BuildState& s) {
  return s.character == "diy";
}

}  // namespace

const std::vector<OptionTileDef>& optionTiles() {
  // Built at the first call and kept for the rest of the run, because the tile models hold
  // references to its elements.
  static const std::vector<OptionTileDef> tiles{
      {"Character", true, nullptr, {talentOptionRows(), constellationOptionRows()}},
      {"Weapon", true, nullptr, {weaponOptionRows()}},
      {"Artifact", true, nullptr, {setOptionRows()}},
      {"Usual Buffs", false, nullptr, {teamBuffRows()}},
      {"Manual Adjusts", false, nullptr, {manualAdjustRows()}, material::Swatch::red},
      {"diy", true, &diyShown, {diyRows()}, material::Swatch::red},
  };
  return tiles;
}

OptionTileModel::OptionTileModel(const OptionTileDef& def, MyHomePageState& home,
                                 HandlerRegistry& handlers, QObject* parent)
    : QObject(parent), def_(def), home_(home), handlers_(handlers) {
  // Rows come and go with the character: their delegates are kept for the next.
  rows_.keepSpareRows();
}

void OptionTileModel::refresh(const BuildState& state, const Translator& tr) {
  const QColor chipColor =
      def_.chipSwatch ? material::color(*def_.chipSwatch) : home_.theme().primary();
  // Most changes touch no input of most tiles: those keep their faces without composing them.
  if (characterRows_.rows.empty() || characterRows_.character != state.character)
    characterRows_ = characterRows(def_, state.character);
  TileInputs inputs = tileInputs(def_, characterRows_, state, tr, home_.textControllers());
  // built_ lets the first refresh through even if the inputs equal the default ones. The colour is
  // tested by itself, so a change of it alone still reaches the chips.
  if (built_ && inputs == inputs_ && chipColor == chipColor_) return;
  inputs_ = std::move(inputs);
  OptionTileFaces next = buildOptionTileFaces(def_, state, tr, home_.textControllers());
  const bool headerChanged = !built_ || next.title != tile_.title || next.shown != tile_.shown;
  const bool recoloured = !built_ || chipColor != chipColor_;
  // Another character or weapon keeps the delegates: each takes the row now in its place, of any
  // control (a delegate keeps a control of each kind it has shown).
  results::showRows(rows_, tile_.faces, next.faces);
  // Replaced only here, since the header comparison and showRows need the old faces; the signals
  // come later, so a listener reads the new values.
  tile_ = std::move(next);
  chipColor_ = chipColor;
  built_ = true;
  if (headerChanged) Q_EMIT changed();
  if (recoloured) Q_EMIT chipColorChanged();
}

void OptionTileModel::type(int row, const QString& text) {
  // The index counts shown rows, not table rows; one outside the present list is ignored.
  if (row < 0 || row >= static_cast<int>(tile_.sources.size())) return;
  const OptionRow& source = *tile_.sources[static_cast<std::size_t>(row)];
  if (source.control != Control::field || !source.controller) return;
  const QString kept = fieldText(source, text);
  // Stored before the handler runs, so the controller already holds the cleaned text by then.
  home_.textControllers().*source.controller = kept;
  handlers_.invoke(
      QString::fromUtf8(source.handler.data(), static_cast<qsizetype>(source.handler.size())),
      kept);
}

}  // namespace options

OptionsColumn::OptionsColumn(MyHomePageState& home, HandlerRegistry& handlers, QObject* parent)
    : QObject(parent), home_(home) {
  for (const options::OptionTileDef& def : options::optionTiles())
    tiles_.push_back(std::make_unique<options::OptionTileModel>(def, home, handlers));
  // Registered last, when the tiles exist to be refreshed.
  home_.addViewModel(this);
}

OptionsColumn::~OptionsColumn() {
  home_.removeViewModel(this);
}

void OptionsColumn::refresh(const BuildState& state, const Translator& tr) {
  QString title = translated(tr, "Options Panel");
  for (const auto& tile : tiles_) tile->refresh(state, tr);
  // This return must stay below the loop: an unchanged title says nothing about the tiles.
  if (title == title_) return;
  title_ = std::move(title);
  Q_EMIT changed();
}

QList<QObject*> OptionsColumn::tiles() const {
  QList<QObject*> list;
  for (const auto& tile : tiles_) list.append(tile.get());
  return list;
}

}  // namespace lumvarro
