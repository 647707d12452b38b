#pragma once
// The one builder of the damage panels: it reads a damage-row table (damage_table.h) for the
// current build and turns the character's block into sections of rows: collapsible groups (their
// header rows over their body rows) and rows of their own.

#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "ui/damage/damage_table.h"
#include "ui/results/bar_width.h"
#include "ui/results/damage_row.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::damage {

// The figures of one row that shows in the current state. Bar rows hold their value in
// `figures.nonCrit`.
struct RowFigures {
  const DamageRowDef* def = nullptr;
  results::DamageTriple figures{};
};

// The figures of every row of `rows` that shows, in table order: all of a block's engine work.
std::vector<RowFigures> blockFigures(const BuildState& s, std::span<const DamageRowDef> rows);

struct PanelEntry {
  bool isBar = false;
  results::DamageRow row{};   // damage, summed, reaction and given rows
  results::StatBarRow bar{};  // bar rows
  QString valueCaption{};     // bar rows with a value line: "DMG:"
  QString valueText{};        // and the value

  bool operator==(const PanelEntry&) const = default;
};

struct PanelSection {
  bool group = false;                // a collapsible group: header rows over body rows
  bool startsExpanded = false;       // a group shown expanded at first
  std::vector<PanelEntry> header{};  // the group's header rows, or the one row of its own
  std::vector<PanelEntry> body{};
  double gapAfter = 0;
};

struct DamagePanel {
  QString title{};
  std::string_view character{};  // whose block shows; "" when no block has the character's key
  std::vector<PanelSection> sections{};
};

// A title's pieces joined: labels translated, texts as they stand, numbers in their formats; a
// first-ratio piece writes `firstRatio` (nothing without one).
QString composedTitle(const BuildState& s, const Translator& tr, const Title& pieces,
                      const Number* firstRatio = nullptr);

// The block of `blocks` whose key is the current character, if any.
const DamageBlock* blockOf(const BuildState& s, std::span<const DamageBlock> blocks);

// The panel titled `titleKey`: the current character's block, then the `common` rows that every
// character shows.
DamagePanel buildDamagePanel(const BuildState& s, const Translator& tr, std::string_view titleKey,
                             std::span<const DamageBlock> blocks,
                             std::span<const DamageRowDef> common = {},
                             int dmgScale = results::kDefaultDmgScale);

// Every text the rows of these tables translate.
std::vector<std::string_view> tableTexts(std::span<const DamageBlock> blocks,
                                         std::span<const DamageRowDef> common = {});

}  // namespace lumvarro::damage
