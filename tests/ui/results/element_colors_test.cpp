/*
 * Checks the contrast arithmetic first, then uses it to judge readableText, which turns an
 * element's shade into a text colour. That colour must reach kReadableContrast on each of
 * lightBackgrounds(), keep the shade's hue and be no darker than it needs to be. The last test
 * follows the colours into a damage row's roles, where text and bars part ways.
 */
#include "ui/results/element_colors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/results/damage_row.h"

namespace lumvarro::results {
namespace {

constexpr Element kElements[] = {Element::physical, Element::pyro,  Element::hydro, Element::dendro,
                                 Element::electro,  Element::anemo, Element::cryo,  Element::geo};

// Gives the colour as #rrggbb, so that a failure message names it.
std::string name(const QColor& colour) {
  return colour.name().toStdString();
}

TEST(ContrastRatio, FollowsTheWcagFormula) {
  // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so black and white give
  // 1.05 / 0.05 = 21 in either order and equal colours give 1.
  EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
  EXPECT_NEAR(contrastRatio(QColor(0xFF, 0xEB, 0x3B), Qt::white), 1.2, 0.05);  // Geo's shade
}

// Every shade an element's text is drawn in reads at 4.5:1 or more on every background of ours,
// and keeps the element's hue.
TEST(ReadableText, EveryElementShadeReadsOnEveryBackgroundInItsOwnHue) {
  for (Element element : kElements) {
    const ElementShades shades = elementColors(element);
    for (const QColor& shade : {shades.nonCrit, shades.expected, shades.crit}) {
      // The text colour is chosen without naming a background, so this one result has to pass on
      // all of them.
      const QColor text = readableText(shade);
      for (const QColor& background : lightBackgrounds())
        EXPECT_GE(contrastRatio(text, background), kReadableContrast)
            << name(shade) << " as " << name(text) << " on " << name(background);
      // Greys such as the physical shades have no meaningful hue to compare.
      if (shade.hslSaturationF() > 0.05) {
        EXPECT_NEAR(text.hslHueF(), shade.hslHueF(), 0.01) << name(shade);
      }
    }
  }
}

TEST(ReadableText, KeepsAColourThatAlreadyReadsAndDarkensOnlyAsFarAsNeeded) {
  const QColor readable = elementColors(Element::hydro).crit;  // blue 900
  EXPECT_EQ(readableText(readable), readable);
  EXPECT_EQ(readableText(Qt::black), QColor(Qt::black));
  const QColor geo = readableText(elementColors(Element::geo).nonCrit);
  // Starts at 21, the highest ratio there is, so the first background replaces it or equals it.
  double least = 21;
  for (const QColor& background : lightBackgrounds())
    least = std::min(least, contrastRatio(geo, background));
  EXPECT_LT(least, kReadableContrast + 0.3);  // the lightest shade of the hue that reads
}

// The damage rows write their figures and titles in readable colours; the bars keep the shades.
TEST(ReadableText, DamageRowFiguresAreReadableWhileBarsKeepTheirShades) {
  const ElementShades geo = elementColors(Element::geo);
  const DamageRow row =
      builddamagebarwithcrit("Geo", geo.nonCrit, geo.expected, geo.crit, {100, 150, 200});
  const RoleValues roles = toRoles(row, {"Non-Crit:", "Expectation:", "Crit:"});
  const QList<QByteArray> names = damageRowRoles().names();
  // The roles are looked up by their position in names, so both lists must be equally long before
  // the indexing below.
  ASSERT_EQ(roles.size(), names.size());
  EXPECT_EQ(roles.at(names.indexOf("nonCritColor")).value<QColor>(), geo.nonCrit);
  for (const char* role :
       {"titleColor", "nonCritTextColor", "expectedTextColor", "critTextColor"}) {
    const QColor text = roles.at(names.indexOf(role)).value<QColor>();
    for (const QColor& background : lightBackgrounds())
      EXPECT_GE(contrastRatio(text, background), kReadableContrast) << role;
  }
}

}  // namespace
}  // namespace lumvarro::results
