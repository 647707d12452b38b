#pragma once
// The one builder of the damage panels: it reads a damage-row table (damage_table.h) for the
// current build and turns the character's block into sections of rows: collapsible groups (their
// header rows over their body rows) and rows of their own.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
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
  // The body rows left unmade (a folded group's): their figures and the table they belong to.
  std::vector<RowFigures> unmadeBody{};
  std::span<const DamageRowDef> bodyTable{};
  double gapAfter = 0;
};

// Whether the body rows of the group at `section` (by index in the panel) are made, given whether
// the group starts expanded. A body left unmade keeps the figures of its rows, so that makeBody
// makes them from the same build.
using BodyMade = std::function<bool(std::size_t section, bool startsExpanded)>;

struct DamagePanel {
  QString title{};
  std::string_view character{};  // whose block shows; "" when no block has the character's key
  std::vector<PanelSection> sections{};
};

// A title's pieces joined: labels translated, texts as they stand, numbers in their formats; a
// first-ratio piece writes `firstRatio` (nothing without one).
QString composedTitle(const BuildState& s, const Translator& tr, const Title& pieces,
                      const Number* firstRatio = nullptr);

// The titles of a panel's rows as last composed: a row whose language and numbers are those its
// title was composed with takes that title again. Most changes (a level, a buff) move no number
// of a title, and composing one costs more than reading its numbers.
class TitleMemo {
 public:
  // Each number a title writes, in order: its value's bits and whether it is whole (a title holds
  // at most `Title::capacity` pieces, so at most that many numbers).
  using Numbers = std::array<std::uint64_t, 2 * Title::capacity>;

  // The title kept for `row` with these numbers in the current language, or none.
  const QString* kept(const Translator& tr, const DamageRowDef& row, const Numbers& numbers) const;
  // Keeps `title` for `row` with these numbers in the current language.
  const QString& keep(const Translator& tr, const DamageRowDef& row, const Numbers& numbers,
                      QString title);

 private:
  struct Kept {
    QString language;
    Numbers numbers;
    QString title;
  };
  std::unordered_map<const DamageRowDef*, Kept> kept_;
};

// The block of `blocks` whose key is the current character, if any.
const DamageBlock* blockOf(const BuildState& s, std::span<const DamageBlock> blocks);

// The panel titled `titleKey`: the current character's block, then the `common` rows that every
// character shows. Given `titles`, the rows' titles are taken from it where they stand; given
// `bodyMade`, the body rows of the groups it turns down are left unmade.
DamagePanel buildDamagePanel(const BuildState& s, const Translator& tr, std::string_view titleKey,
                             std::span<const DamageBlock> blocks,
                             std::span<const DamageRowDef> common = {},
                             int dmgScale = results::kDefaultDmgScale, TitleMemo* titles = nullptr,
                             const BodyMade& bodyMade = {});
// Makes the body rows `buildDamagePanel` left unmade in `section`, from the same build.
void makeBody(const BuildState& s, const Translator& tr, PanelSection& section,
              int dmgScale = results::kDefaultDmgScale, TitleMemo* titles = nullptr);

// Every text the rows of these tables translate.
std::vector<std::string_view> tableTexts(std::span<const DamageBlock> blocks,
                                         std::span<const DamageRowDef> common = {});

}  // namespace lumvarro::damage
