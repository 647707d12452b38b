/*
 * Builds the card of damage bonuses from a single list of groups. Each group joins a label, a
 * total read from the state, its display conditions and the address of a row table. Building the
 * card and collecting its words both walk that list, so a group added there reaches both.
 */
#include "screen/layout/stat_panels/damageplus_panel.h"

#include "app/i18n/translator.h"
#include "screen/layout/stat_panels/damageplus_rows.h"
#include "ui/common/stat_group.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::damageplus {
namespace {

using S = BuildState;

constexpr char kTitle[] = "Damageplus Panel";

template <auto Total>
double total(const S& s) {
  return s.*Total;
}

// A group whose legend and bars are left out while its total is 0.
template <auto Total>
StatGroupDef hiddenAtZero(const char* label, const std::vector<StatRowDef>& rows) {
  return {label, total<Total>, terms::nonZero<Total>, terms::nonZero<Total>, &rows};
}
// A group whose legend and bars are always laid out.
template <auto Total>
StatGroupDef alwaysLaidOut(const char* label, const std::vector<StatRowDef>& rows) {
  // Differs from hiddenAtZero only in the fourth member, the layout condition.
  return {label, total<Total>, terms::nonZero<Total>, always, &rows};
}

const std::vector<StatGroupDef>& groups() {
  // Filled on the first call and then reused, so later redraws only read it.
  static const std::vector<StatGroupDef> kGroups = [] {
    StatGroupDef charged =
        hiddenAtZero<&S::chargedDMGbonus>("Charged Attack Damage", chargedRows());
    // A negative total such as -10 is non-zero, so the charged group is still laid out, and the
    // gap after it is wanted only in that case.
    charged.gapAfter = [](const S& s) { return s.chargedDMGbonus < 0; };
    return std::vector<StatGroupDef>{
        hiddenAtZero<&S::normalDMGbonus>("Normal Attack Damage", normalRows()),
        charged,
        alwaysLaidOut<&S::plungeDMGbonus>("Plunge Damage", plungeRows()),
        alwaysLaidOut<&S::physicalDMGbonus>("Physical Damage", physicalRows()),
        hiddenAtZero<&S::pyroDMGbonus>("Pyro Damage", pyroRows()),
        alwaysLaidOut<&S::hydroDMGbonus>("Hydro Damage", hydroRows()),
        alwaysLaidOut<&S::cryoDMGbonus>("Cryo Damage", cryoRows()),
        alwaysLaidOut<&S::electroDMGbonus>("Electro Damage", electroRows()),
        alwaysLaidOut<&S::anemoDMGbonus>("Anemo Damage", anemoRows()),
        alwaysLaidOut<&S::geoDMGbonus>("Geo Damage", geoRows()),
        alwaysLaidOut<&S::dendroDMGbonus>("Dendro Damage", dendroRows()),
        alwaysLaidOut<&S::skillDMGbonus>("Elemental Skill Damage", skillRows()),
        hiddenAtZero<&S::burstDMGbonus>("Elemental Burst Damage", burstRows()),
        hiddenAtZero<&S::allDMGbonus>("Damage Bonus", allRows()),
    };
  }();
  return kGroups;
}

}  // namespace

StatCard build(const BuildState& s, const Translator& tr, int statScale) {
  // Percent bars, 2 x the value wide; a negative source keeps its legend entry and has no bar.
  const BarRule bars(results::StatBarKind::percent, 1.0, true);
  StatCard card{tr.translate(QString::fromUtf8(kTitle)), {}};
  // Each group adds a block even when its total is 0, so a group keeps its position in the card
  // between refreshes.
  for (const StatGroupDef& group : groups())
    card.blocks.push_back(buildStatGroup(group, bars, s, tr, statScale));
  return card;
}

// Needs no build state: the words come from all groups, including those hidden at the moment.
std::vector<std::string_view> texts() {
  std::vector<std::string_view> words = groupWords(groups());
  words.emplace_back(kTitle);
  return words;
}

}  // namespace lumvarro::layout::damageplus
