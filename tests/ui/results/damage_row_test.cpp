/*
 * Builds damage rows from three figures and pins the widths, texts and colours that come out,
 * first on the DamageRow itself and then through toRoles, which turns a row and its captions into
 * values indexed by damageRowRoles(). The element shades and the translated captions are checked
 * alongside. The tests share no state, so each can run alone.
 */
#include "ui/results/damage_row.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/i18n/translator.h"
#include "qstring_print.h"
#include "ui/results/element_colors.h"

namespace lumvarro::results {
namespace {

TEST(DamageRow, BarWidthFollowsTheDamageScale) {
  const DamageTriple figures{10000, 10000, 10000};
  const DamageRow atOne =
      builddamagebarwithcrit("Proc", Qt::red, Qt::red, Qt::red, figures, /*dmgScale=*/1);
  const DamageRow atTen = builddamagebarwithcrit("Proc", Qt::red, Qt::red, Qt::red, figures, 10);
  // A bar is figure / 50 * scale / 10 wide: 10000 gives 20 at scale 1 and 200 at scale 10.
  EXPECT_EQ(atOne.widths[0], 20.0);
  EXPECT_EQ(atTen.widths[0], 200.0);
  EXPECT_EQ(damageBarWidth(10000, 1), 20.0);
  EXPECT_EQ(damageBarWidth(12345, 7), 12345.0 / 50 * 7 / 10);
}

TEST(DamageRow, ElementRowsUseTheElementShades) {
  const ElementShades cryo = elementColors(Element::cryo);
  EXPECT_EQ(cryo.nonCrit, QColor(0x03A9F4));
  EXPECT_EQ(cryo.expected, QColor(0x0288D1));
  EXPECT_EQ(cryo.crit, QColor(0x01579B));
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
  // No scale was passed, and 300 / 50 * 10 / 10 = 6 shows that it defaults to 10.
  EXPECT_EQ(row.widths[0], 6.0);
  EXPECT_EQ(row.widths[2], 2.0);
}

TEST(DamageRow, NegativeOrNonFiniteFiguresDrawNothingButKeepTheirText) {
  const double inf = std::numeric_limits<double>::infinity();
  const DamageRow row = builddamagebarwithcrit(
      "Odd", Qt::red, Qt::green, Qt::blue, {-500, inf, std::numeric_limits<double>::quiet_NaN()});
  const RoleValues roles = toRoles(row, {"Non-Crit:", "Expectation:", "Crit:"});
  const QList<QByteArray> names = damageRowRoles().names();
  EXPECT_EQ(roles.at(names.indexOf("nonCritText")).toString(), "-500.0");
  EXPECT_EQ(roles.at(names.indexOf("expectedText")).toString(), "Infinity");
  EXPECT_EQ(roles.at(names.indexOf("critText")).toString(), "NaN");
  // By the plain formula -500 would come to a width of -10 and infinity would stay infinite; such
  // figures must give 0 instead.
  EXPECT_EQ(roles.at(names.indexOf("nonCritWidth")).toDouble(), 0.0);
  EXPECT_EQ(roles.at(names.indexOf("expectedWidth")).toDouble(), 0.0);
  EXPECT_EQ(roles.at(names.indexOf("critWidth")).toDouble(), 0.0);
}

TEST(DamageRow, CaptionsAreTranslatedWithAColon) {
  Translator tr;
  ASSERT_TRUE(tr.setLanguage("zh"));
  const DamageCaptions captions = damageCaptions(tr);
  EXPECT_EQ(captions.nonCrit, tr.translate("Non-Crit") + ":");
  // Without this a translate() that handed back its English key would pass the line above.
  EXPECT_NE(captions.nonCrit, "Non-Crit:");
  EXPECT_EQ(captions.crit, tr.translate("Crit") + ":");
}

}  // namespace
}  // namespace lumvarro::results
