#pragma once
// The legend entries and bar segments of the stat panels.

#include <QColor>
#include <QList>
#include <QString>

#include "ui/results/bar_width.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::results {

// A coloured square beside two lines: the source's name and its contribution.
struct LegendRow {
  QColor colour;
  QString first;
  QString second;
  double value = 0.0;  // the exact number the second line shows

  bool operator==(const LegendRow&) const = default;
};

// One segment of a stacked stat bar.
struct StatBar {
  QColor colour;
  double value = 0.0;
  double width = 0.0;

  bool operator==(const StatBar&) const = default;
};

enum class StatBarKind { flat, hp, percent };

inline LegendRow buildStatRow(const QColor& colour, const QString& first, const QString& second) {
  return {colour, first, second};
}
inline StatBar buildstatbar(const QColor& colour, double value, int statScale = kDefaultStatScale) {
  return {colour, value, statBarWidth(value, statScale)};
}
inline StatBar buildstatbarhp(const QColor& colour, double value,
                              int statScale = kDefaultStatScale) {
  return {colour, value, hpBarWidth(value, statScale)};
}
inline StatBar buildstatbarpercent(const QColor& colour, double value) {
  return {colour, value, percentBarWidth(value)};
}
StatBar buildStatBar(StatBarKind kind, const QColor& colour, double value, int statScale);

inline const RoleTable<LegendRow> kLegendRowRoles{
    {"squareColor", member<&LegendRow::colour>},
    {"firstText", member<&LegendRow::first>},
    {"secondText", member<&LegendRow::second>},
};
RoleValues toRoles(const LegendRow& row);
inline const RoleTable<StatBar> kStatBarRoles{
    {"barColor", member<&StatBar::colour>},
    {"barWidth", [](const StatBar& bar) { return drawnWidth(bar.width); }},
};
RoleValues toRoles(const StatBar& bar);

}  // namespace lumvarro::results
