// What the two enemy panels show for the build after the engine has run.

#include <gtest/gtest.h>

#include "app/theme/material_colors.h"
#include "engine/buildcalc/buildcalc.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/layout/enemy_panels_model.h"

namespace lumvarro::layout {
namespace {

class EnemyPanelsTest : public ::testing::Test {
 protected:
  EnemyPanels panels() {
    buildcalc::buildcalc(fixture.home.state());
    return buildEnemyPanels(fixture.home.state(), fixture.translator);
  }
  QStringList values(const EnemyPanels& p) {
    QStringList texts;
    for (const ResistanceColumn& column : p.resistances) texts << column.value;
    return texts;
  }

  testing::HomeFixture fixture;
};

TEST_F(EnemyPanelsTest, AtStartHilichurlWithTenEverywhereAndTheTwoCaptions) {
  const EnemyPanels p = panels();
  EXPECT_EQ(p.resistanceTitle, "EnemyResistance Panel");
  EXPECT_EQ(p.enemyTypeLabel, "Enemytype: ");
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
  EXPECT_EQ(p.resistances[0].color, QColor(Qt::black));
  EXPECT_EQ(p.resistances[5].color, material::color(material::Swatch::green, 700));
  EXPECT_EQ(p.resistances[6].color, material::color(material::Swatch::blue, 100));
  EXPECT_EQ(p.defenceTitle, "EnemyDefence Panel");
  EXPECT_EQ(p.level.caption, "EnemyLv: 80");
  EXPECT_EQ(p.reduction.caption, "EnemyDefenceDebuff%: 0%");
}

TEST_F(EnemyPanelsTest, NegativeAndImmuneResistancesShowAsTheirIntegers) {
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
  const EnemyPanels p = buildEnemyPanels(fixture.home.state(), fixture.translator);
  EXPECT_EQ(p.reduction.caption, "EnemyDefenceDebuff%: 130%");
  EXPECT_EQ(p.reduction.value, 100);
}

TEST_F(EnemyPanelsTest, AnEnemyTypeTheTableLacksShowsNoSelectionAndStaysStored) {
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
