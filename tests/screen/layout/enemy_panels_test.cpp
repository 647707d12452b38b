// What the two enemy panels show for the build after the engine has run.

#include <gtest/gtest.h>

#include "app/theme/material_colors.h"
#include "engine/buildcalc/buildcalc.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/layout/enemy_panels_model.h"
#include "ui/results/element_colors.h"

namespace lumvarro::layout {
namespace {

class EnemyPanelsTest : public ::testing::Test {
 protected:
  // Runs the engine before building the panels, so that values it derives match the inputs a test
  // has just set. A test that sets a derived value by hand has to call buildEnemyPanels itself.
  EnemyPanels panels() {
    buildcalc::buildcalc(fixture.home.state());
    return buildEnemyPanels(fixture.home.state(), fixture.translator);
  }
  // Keeps the order of the columns, so one comparison checks both the values and their places.
  QStringList values(const EnemyPanels& p) {
    QStringList texts;
    for (const ResistanceColumn& column : p.resistances) texts << column.value;
    return texts;
  }

  testing::HomeFixture fixture;
};

TEST_F(EnemyPanelsTest, AtStartHilichurlWithTenEverywhereAndTheTwoCaptions) {
  const EnemyPanels p = panels();
  EXPECT_EQ(p.resistanceTitle, "Enemy Resistance Panel");
  EXPECT_EQ(p.enemyTypeLabel, "Enemytype: ");
  // An assertion that stops the test, because front() and back() below are undefined on an empty
  // list. Stored values count from 1 and list positions from 0, so value 1 is at index 0 and value
  // 150 at index 149.
  ASSERT_EQ(p.enemies.size(), 150u);
  EXPECT_EQ(p.enemyIndex, 0);
  EXPECT_EQ(p.enemies.front().text, "Hilichurl");
  EXPECT_EQ(p.enemies.front().value, 1);
  EXPECT_EQ(p.enemies.back().text, "Setekh Wenut");
  EXPECT_EQ(p.enemies.back().value, 150);
  EXPECT_EQ(values(p), (QStringList{"10", "10", "10", "10", "10", "10", "10", "10"}));
  QStringList labels;
  for (const ResistanceColumn& column : p.resistances) labels << column.label;
  EXPECT_EQ(labels, (QStringList{"Physical", "Pyro", "Hydro", "Dendro", "Electro", "Anemo", "Cryo",
                                 "Geo"}));
  // Each label in its element's hue, readable on every panel background.
  EXPECT_EQ(p.resistances[0].color, QColor(Qt::black));
  // Columns by position in the label list above: 1 is Pyro, 5 Anemo, 6 Cryo and 7 Geo. Physical is
  // compared as plain black, since a colour without saturation has no hue.
  const std::pair<int, QColor> hues[] = {{1, material::color(material::Swatch::red)},
                                         {5, material::color(material::Swatch::green, 700)},
                                         {6, material::color(material::Swatch::blue, 100)},
                                         {7, material::color(material::Swatch::yellow)}};
  // Only the hue is compared, so lightness may differ from the swatch. Hues run from 0 to 1, which
  // makes 0.01 about 3.6 degrees.
  for (const auto& [column, element] : hues)
    EXPECT_NEAR(p.resistances[column].color.hslHueF(), element.hslHueF(), 0.01) << column;
  for (const ResistanceColumn& column : p.resistances) {
    for (const QColor& background : results::lightBackgrounds())
      EXPECT_GE(results::contrastRatio(column.color, background), results::kReadableContrast)
          << column.label.toStdString();
  }
  EXPECT_EQ(p.defenceTitle, "Enemy Defence Panel");
  EXPECT_EQ(p.level.caption, "Enemy Lv: 80");
  EXPECT_EQ(p.reduction.caption, "Enemy Defence Debuff%: 0%");
}

TEST_F(EnemyPanelsTest, NegativeAndImmuneResistancesShowAsTheirIntegers) {
  // A type is the enemy's value in the list, not its index. The text check below makes sure the
  // right enemy was picked before its resistance is read.
  fixture.home.state().enemytype = 3;
  EnemyPanels p = panels();
  EXPECT_EQ(p.enemies.at(p.enemyIndex).text, "Treasure Hoarder");
  EXPECT_EQ(p.resistances[0].value, "-20");
  fixture.home.state().enemytype = 5;
  p = panels();
  EXPECT_EQ(p.resistances[1].value, "999");
}

TEST_F(EnemyPanelsTest, ReductionCaptionShowsTheTotalWhileTheSliderShowsThePlayersPart) {
  fixture.home.state().enemydefinput = 100;
  fixture.home.state().defreductiontotal = 130;
  // Built without panels(), which would run the engine first. The total of 130 set by hand must
  // reach the caption while the slider stays at the player's 100.
  const EnemyPanels p = buildEnemyPanels(fixture.home.state(), fixture.translator);
  EXPECT_EQ(p.reduction.caption, "Enemy Defence Debuff%: 130%");
  EXPECT_EQ(p.reduction.value, 100);
}

TEST_F(EnemyPanelsTest, AnotherEnemyLevelTellsTheLevelAlone) {
  EnemyPanelsModel model;
  buildcalc::buildcalc(fixture.home.state());
  // Filled once before the signals are connected, so the first fill is not counted.
  model.refresh(fixture.home.state(), fixture.translator);
  int texts = 0;
  int levels = 0;
  int reductions = 0;
  QObject::connect(&model, &EnemyPanelsModel::changed, [&texts] { ++texts; });
  QObject::connect(&model, &EnemyPanelsModel::levelChanged, [&levels] { ++levels; });
  QObject::connect(&model, &EnemyPanelsModel::reductionChanged, [&reductions] { ++reductions; });
  // Switches between two levels so that the new one differs whatever the fixture starts with.
  fixture.home.state().enemylv = fixture.home.state().enemylv == 90 ? 80 : 90;
  buildcalc::buildcalc(fixture.home.state());
  model.refresh(fixture.home.state(), fixture.translator);
  EXPECT_EQ(model.level().value(QStringLiteral("value")).toInt(), fixture.home.state().enemylv);
  EXPECT_EQ(std::tuple(texts, levels, reductions), std::tuple(0, 1, 0));

  // The counters are not reset. Changing the reduction and the type raises those two to 1, while
  // the level's count stays at 1 from the step before.
  fixture.home.state().enemydefinput = 40;
  fixture.home.state().enemytype = fixture.home.state().enemytype == 1 ? 2 : 1;
  buildcalc::buildcalc(fixture.home.state());
  model.refresh(fixture.home.state(), fixture.translator);
  EXPECT_EQ(std::tuple(texts, levels, reductions), std::tuple(1, 1, 1));
}

TEST_F(EnemyPanelsTest, AnEnemyTypeTheTableLacksShowsNoSelectionAndStaysStored) {
  // 0 and 151 lie just outside the list's 1 to 150, and -7 is a negative. Each gives index -1 and
  // still all eight resistance columns, with the stored type left as it was.
  for (const int type : {0, 151, -7}) {
    fixture.home.state().enemytype = type;
    const EnemyPanels p = panels();
    EXPECT_EQ(p.enemyIndex, -1) << type;
    EXPECT_EQ(fixture.home.state().enemytype, type);
    EXPECT_EQ(p.resistances.size(), 8u);
  }
}

}  // namespace
}  // namespace lumvarro::layout
