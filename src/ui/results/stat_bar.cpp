/*
 * Chooses the width rule of a bar by its kind, and turns legend rows and bars into role values
 * through their tables.
 */
#include "ui/results/stat_bar.h"

namespace lumvarro::results {

StatBar buildStatBar(StatBarKind kind, const QColor& colour, double value, int statScale) {
  switch (kind) {
    case StatBarKind::flat:
      return buildstatbar(colour, value, statScale);
    case StatBarKind::hp:
      return buildstatbarhp(colour, value, statScale);
    case StatBarKind::percent:
      // Percent bars are built after the switch, and statScale has no effect on them.
      break;
  }
  return buildstatbarpercent(colour, value);
}

RoleValues toRoles(const LegendRow& row) {
  return kLegendRowRoles.values(row);
}

RoleValues toRoles(const StatBar& bar) {
  return kStatBarRoles.values(bar);
}

}  // namespace lumvarro::results
