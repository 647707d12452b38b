#include "ui/results/damage_row.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/i18n/translator.h"
#include "qstring_print.h"
#include "ui/results/element_colors.h"

namespace lumvarro::results {
namespace {

// A build in which a flat term of r does r / 2 non-critical damage: level and enemy level 90 give
// a DEF factor of 0.5, no bonuses and no resistance. CRIT Rate 50 and CRIT DMG 100 make the
// expected figure 1.5 times and the critical figure 2 times the non-critical one.
BuildState plainBuild() {
  BuildState s;
  s.level = 90;
  s.enemylv = 90;
  s.defreductiontotal = 0;
  s.pyroRESfactor = 1.0;
  s.pyroDMGbonus = 0.0;
  s.allDMGbonus = 0.0;
  s.CRtotal = 50.0;
  s.CDtotal = 100.0;
  return s;
}

std::vector<BaseSectionItem> flat(double amount) {
  return {BaseSectionItem(amount, TermType::fix)};
}

TEST(DamageRow, ShowsTheRoundedProductOfFigureAndMultiplier) {
  const BuildState s = plainBuild();
  const auto terms = flat(4.08);  // 2.04 non-critical
  const DamageRow row = builddamagebarwithcritB(s, Qt::black, "Hit", terms, {}, Element::pyro,
                                                AttackKind::other, 1.5);
  EXPECT_EQ(row.texts[0], "3.1");  // 3.06, not 3.0 from rounding 2.04 first
  EXPECT_DOUBLE_EQ(row.figures.nonCrit, 2.04 * 1.5);
  EXPECT_DOUBLE_EQ(row.figures.expected, 2.04 * 1.5 * 1.5);
  EXPECT_DOUBLE_EQ(row.figures.crit, 2.04 * 1.5 * 2);
}

TEST(DamageRow, PassesTheAttackOptionsToTheFormula) {
  const BuildState s = plainBuild();
  const auto terms = flat(200);
  const DamageRow row =
      builddamagebarwithcritB(s, Qt::black, "Hit", terms, {}, Element::pyro, AttackKind::other, 1,
                              {.alonebonusCD = 50, .alonebonusCR = 50, .ignoreDef = 60});
  const double defFactor = 190.0 / (190 * 0.4 + 190);
  EXPECT_DOUBLE_EQ(row.figures.nonCrit, 200 * defFactor);
  EXPECT_DOUBLE_EQ(row.figures.crit, 200 * defFactor * 2.5);
  EXPECT_DOUBLE_EQ(row.figures.expected, 200 * defFactor * 2.5);  // CRIT Rate 100
}

TEST(DamageRow, SumsTheHitsOfACombinedAttackInEveryMode) {
  const BuildState s = plainBuild();
  const std::vector<HitEntry> hits{{flat(200), {}, false, 1}, {flat(400), {}, false, 0.5}};
  const DamageRow row =
      buildloopdamagebarwithcritB(s, Qt::black, "Combo", hits, Element::pyro, AttackKind::other);
  EXPECT_EQ(row.texts[0], "200.0");
  EXPECT_EQ(row.texts[1], "300.0");
  EXPECT_EQ(row.texts[2], "400.0");
}

TEST(DamageRow, ExtraBonusesApplyToTheirHitOnly) {
  const BuildState s = plainBuild();
  const std::vector<HitEntry> hits{{flat(200), {50}, false, 1}, {flat(200), {}, false, 1}};
  const DamageRow row =
      buildloopdamagebarwithcritB(s, Qt::black, "Combo", hits, Element::pyro, AttackKind::other);
  EXPECT_DOUBLE_EQ(row.figures.nonCrit, 150 + 100);
}

TEST(DamageRow, NothingToShowGivesZeroTextsAndEmptyBars) {
  const BuildState s = plainBuild();
  const auto terms = flat(1000);
  const DamageRow zeroMultiplier =
      builddamagebarwithcritB(s, Qt::black, "Hit", terms, {}, Element::pyro, AttackKind::other, 0);
  const DamageRow noHits =
      buildloopdamagebarwithcritB(s, Qt::black, "Combo", {}, Element::pyro, AttackKind::other);
  for (const DamageRow& row : {zeroMultiplier, noHits}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(row.texts[i], "0.0");
      EXPECT_EQ(row.widths[i], 0.0);
    }
  }
}

TEST(DamageRow, BarWidthFollowsTheDamageScale) {
  const DamageTriple figures{10000, 10000, 10000};
  const DamageRow atOne =
      builddamagebarwithcrit("Proc", Qt::red, Qt::red, Qt::red, figures, /*dmgScale=*/1);
  const DamageRow atTen = builddamagebarwithcrit("Proc", Qt::red, Qt::red, Qt::red, figures, 10);
  EXPECT_EQ(atOne.widths[0], 20.0);
  EXPECT_EQ(atTen.widths[0], 200.0);
  EXPECT_EQ(damageBarWidth(10000, 1), 20.0);
  EXPECT_EQ(damageBarWidth(12345, 7), 12345.0 / 50 * 7 / 10);
}

TEST(DamageRow, ElementRowsUseTheElementShades) {
  const BuildState s = plainBuild();
  const DamageRow row = builddamagebarwithcritB(s, Qt::black, "Hit", flat(100), {}, Element::cryo,
                                                AttackKind::other, 1);
  EXPECT_EQ(row.colours[0], QColor(0x03A9F4));
  EXPECT_EQ(row.colours[1], QColor(0x0288D1));
  EXPECT_EQ(row.colours[2], QColor(0x01579B));
  const ElementShades physical = elementColors(Element::physical);
  EXPECT_EQ(physical.nonCrit, QColor(0x9E9E9E));
  EXPECT_EQ(physical.expected, QColor(0x616161));
  EXPECT_EQ(physical.crit, QColor(0x212121));
  EXPECT_EQ(elementColors(Element::geo).expected, QColor(0xFBC02D));
}

TEST(DamageRow, CallerFiguresKeepTheirOrderAndColours) {
  const DamageRow row =
      builddamagebarwithcrit("Reaction", Qt::red, Qt::green, Qt::blue, {300, 200, 100});
  EXPECT_EQ(row.titleColor, QColor(Qt::black));
  EXPECT_EQ(row.texts[0], "300.0");
  EXPECT_EQ(row.texts[2], "100.0");
  EXPECT_EQ(row.colours[0], QColor(Qt::red));
  EXPECT_EQ(row.colours[2], QColor(Qt::blue));
  EXPECT_EQ(row.widths[0], 6.0);
  EXPECT_EQ(row.widths[2], 2.0);
}

TEST(DamageRow, NegativeOrNonFiniteFiguresDrawNothingButKeepTheirText) {
  const double inf = std::numeric_limits<double>::infinity();
  const DamageRow row = builddamagebarwithcrit(
      "Odd", Qt::red, Qt::green, Qt::blue, {-500, inf, std::numeric_limits<double>::quiet_NaN()});
  const RoleValues roles = toRoles(row, {"Non-Crit:", "Expectation:", "Crit:"});
  const QList<QByteArray> names = damageRowRoles();
  EXPECT_EQ(roles.at(names.indexOf("nonCritText")).toString(), "-500.0");
  EXPECT_EQ(roles.at(names.indexOf("expectedText")).toString(), "Infinity");
  EXPECT_EQ(roles.at(names.indexOf("critText")).toString(), "NaN");
  EXPECT_EQ(roles.at(names.indexOf("nonCritWidth")).toDouble(), 0.0);
  EXPECT_EQ(roles.at(names.indexOf("expectedWidth")).toDouble(), 0.0);
  EXPECT_EQ(roles.at(names.indexOf("critWidth")).toDouble(), 0.0);
}

TEST(DamageRow, CaptionsAreTranslatedWithAColon) {
  Translator tr;
  ASSERT_TRUE(tr.setLanguage("zh"));
  const DamageCaptions captions = damageCaptions(tr);
  EXPECT_EQ(captions.nonCrit, tr.translate("Non-Crit") + ":");
  EXPECT_NE(captions.nonCrit, "Non-Crit:");
  EXPECT_EQ(captions.crit, tr.translate("Crit") + ":");
}

TEST(StatBarRow, UsesTheDamageScale) {
  const StatBarRow row = buildstatbarwithstat("Shield", Qt::yellow, 5000, 5);
  EXPECT_EQ(row.width, 50.0);
  EXPECT_EQ(row.label, "Shield");
}

}  // namespace
}  // namespace lumvarro::results
