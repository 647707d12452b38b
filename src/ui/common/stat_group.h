#pragma once
// A bonus group of the stat panels: a total line under its own condition ("Pyro Damage:46.6%"),
// then a legend row and a bar row read from a const table, which the group may leave out.

#include <string_view>
#include <vector>

#include "ui/common/stat_block_model.h"

namespace lumvarro::layout {

// The space under a group whose rule asks for a gap.
inline constexpr int kGroupGap = 20;

struct StatGroupDef {
  const char* label;                         // translation key of the total line
  double (*lineValue)(const BuildState& s);  // the figure after the label, in percent
  Condition lineShown;                       // when the total line is shown
  Condition rowsShown;                       // when the legend and bar rows are laid out
  const std::vector<StatRowDef>* rows;       // the sources, in order
  Condition gapAfter = never;                // when a gap of kGroupGap follows the group
};

// "<label>:<value with one decimal>%" over the rows that apply; the line is empty while hidden.
// Rows left out, or holding no entry, are reported as not shown so that nothing empty takes space.
StatBlock buildStatGroup(const StatGroupDef& group, const BarRule& bars, const BuildState& s,
                         const Translator& tr, int statScale);

// The translation keys of a list of groups: their labels and the words of their rows.
std::vector<std::string_view> groupWords(const std::vector<StatGroupDef>& groups);

}  // namespace lumvarro::layout
