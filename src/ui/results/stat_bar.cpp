#include "ui/results/stat_bar.h"

namespace lumvarro::results {

StatBar buildStatBar(StatBarKind kind, const QColor& colour, double value, int statScale) {
  switch (kind) {
    case StatBarKind::flat:
      return buildstatbar(colour, value, statScale);
    case StatBarKind::hp:
      return buildstatbarhp(colour, value, statScale);
    case StatBarKind::percent:
      break;
  }
  return buildstatbarpercent(colour, value);
}

QList<QByteArray> legendRowRoles() {
  return {"squareColor", "firstText", "secondText"};
}

RoleValues toRoles(const LegendRow& row) {
  return roleValues(row.colour, row.first, row.second);
}

QList<QByteArray> statBarRoles() {
  return {"barColor", "barWidth"};
}

RoleValues toRoles(const StatBar& bar) {
  return roleValues(bar.colour, drawnWidth(bar.width));
}

}  // namespace lumvarro::results
