/*
 * Pins the arithmetic that turns a stat's value into a bar width, then what bars and legend rows
 * hand over as role values. Roles are found by name, so their order may change without breaking
 * these tests.
 */
#include "ui/results/stat_bar.h"

#include <gtest/gtest.h>

namespace lumvarro::results {
namespace {

struct WidthCase {
  StatBarKind kind;
  double value;
  int statScale;
  double width;
};

TEST(StatBar, WidthsFollowTheirScale) {
  // Flat widths are value * scale / 70 (350 * 10 / 70 = 50) and hp widths value * scale / 750
  // (1500 * 10 / 750 = 20); percent widths are twice the value at any scale.
  const WidthCase cases[] = {
      {StatBarKind::flat, 350, 10, 50},      {StatBarKind::flat, 350, 5, 25},
      {StatBarKind::flat, 700, 10, 100},     {StatBarKind::flat, 700, 1, 10},
      {StatBarKind::hp, 1500, 10, 20},       {StatBarKind::hp, 15000, 10, 200},
      {StatBarKind::hp, 15000, 1, 20},       {StatBarKind::percent, 46.6, 10, 93.2},
      {StatBarKind::percent, 46.6, 1, 93.2}, {StatBarKind::percent, 100, 3, 200},
      {StatBarKind::flat, 0, 10, 0},         {StatBarKind::percent, 0, 10, 0},
  };
  for (const WidthCase& c : cases) {
    EXPECT_DOUBLE_EQ(buildStatBar(c.kind, Qt::red, c.value, c.statScale).width, c.width)
        << static_cast<int>(c.kind) << " " << c.value << " at " << c.statScale;
  }
}

TEST(StatBar, BuildersMatchTheirKinds) {
  // Without a scale argument the widths equal those at scale 10.
  EXPECT_EQ(buildstatbar(Qt::red, 350).width, 50.0);
  EXPECT_EQ(buildstatbarhp(Qt::red, 1500).width, 20.0);
  EXPECT_EQ(buildstatbarpercent(Qt::red, 46.6).width, 93.2);
  EXPECT_EQ(buildstatbar(Qt::red, 350, 5).width, 25.0);
}

TEST(StatBar, AnIntegerAndTheSameRealGiveTheSameWidth) {
  // 311 gives about 44.43, a fraction that integer division would drop.
  EXPECT_EQ(buildstatbar(Qt::red, 311).width, buildstatbar(Qt::red, 311.0).width);
  EXPECT_EQ(buildstatbarhp(Qt::red, 4780).width, buildstatbarhp(Qt::red, 4780.0).width);
}

TEST(StatBar, NegativeValuesDrawNothing) {
  const StatBar bar = buildstatbarpercent(Qt::red, -20);
  // The bar keeps its negative width; only toRoles raises it to 0.
  EXPECT_EQ(bar.width, -40.0);
  EXPECT_EQ(toRoles(bar).at(kStatBarRoles.names().indexOf("barWidth")).toDouble(), 0.0);
}

TEST(LegendRow, KeepsItsTextsAsGiven) {
  const LegendRow row = buildStatRow(Qt::blue, "weapon%(46.6)", "311.0");
  const RoleValues roles = toRoles(row);
  EXPECT_EQ(roles.at(kLegendRowRoles.names().indexOf("firstText")).toString(), "weapon%(46.6)");
  EXPECT_EQ(roles.at(kLegendRowRoles.names().indexOf("secondText")).toString(), "311.0");
  EXPECT_EQ(roles.at(kLegendRowRoles.names().indexOf("squareColor")).value<QColor>(),
            QColor(Qt::blue));
}

}  // namespace
}  // namespace lumvarro::results
