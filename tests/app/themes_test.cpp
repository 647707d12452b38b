#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "app/messages/message_host.h"
#include "app/theme/character_themes.h"
#include "app/theme/contrast.h"
#include "app/theme/material_colors.h"
#include "engine/tables/characters.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

using material::Swatch;

TEST(CharacterThemes, EveryIdMatchesTheCharacterTableAndItsSwatch) {
  for (const CharacterTheme& theme : characterThemes) {
    EXPECT_EQ(themeIdToCharacter(theme.id), theme.character) << theme.id;
    EXPECT_EQ(theme.material3, theme.id == 17) << theme.id;
  }
  EXPECT_EQ(characterThemes[0].swatch, Swatch::blue);
  EXPECT_EQ(characterThemes[6].swatch, Swatch::brown);
  EXPECT_EQ(characterThemes[16].swatch, Swatch::lightGreen);
  EXPECT_EQ(characterThemes[17].swatch, Swatch::grey);
  EXPECT_EQ(characterThemes[22].swatch, Swatch::lightGreen);
  EXPECT_EQ(characterThemes[25].swatch, Swatch::red);
  EXPECT_EQ(findTheme(26), nullptr);
  EXPECT_EQ(findTheme(-1), nullptr);
}

TEST(MaterialColors, ShadesAndAccentsOfThePalette) {
  struct Case {
    QColor actual;
    QRgb expected;
  };
  const Case cases[] = {
      {material::color(Swatch::blue), 0xFF2196F3},
      {material::color(Swatch::lightGreen, 50), 0xFFF1F8E9},
      {material::color(Swatch::yellow, 50), 0xFFFFFDE7},
      {material::color(Swatch::red, 50), 0xFFFFEBEE},
      {material::color(Swatch::grey, 50), 0xFFFAFAFA},
      {material::color(Swatch::grey, 400), 0xFFBDBDBD},
      {material::color(Swatch::indigo, 900), 0xFF1A237E},
      {material::color(Swatch::blueGrey, 700), 0xFF455A64},
      {material::color(Swatch::purple, 123), 0xFF9C27B0},  // unknown shade: 500
      {material::accent(Swatch::deepOrange, 700), 0xFFDD2C00},
      {material::accent(Swatch::amber, 100), 0xFFFFE57F},
      {material::accent(Swatch::brown), 0xFF795548},  // no accents: primary 500
      {material::lightPrimary(Swatch::blue), 0xFFBBDEFB},
      {material::darkPrimary(Swatch::blue), 0xFF1976D2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.rgba(), c.expected) << std::hex << c.expected;
  EXPECT_EQ(material::swatchByName("light green"), Swatch::lightGreen);
  EXPECT_EQ(material::swatchByName("violet"), std::nullopt);
}

TEST(ThemeController, StoresEverySwitchAndRestoresOnlyIdsOfTheTable) {
  testing::TempPreferences temp;
  {
    auto preferences = temp.open();
    ThemeController theme(*preferences);
    EXPECT_EQ(theme.themeId(), 0);
    theme.setThemeId(17);
    EXPECT_EQ(theme.primary(), material::color(Swatch::grey));
  }
  auto preferences = temp.open();
  ThemeController restarted(*preferences);
  restarted.restoreStored();
  EXPECT_EQ(restarted.themeId(), 17);

  preferences->setInteger(ThemeController::kPreferenceKey, 99);
  ThemeController outOfTable(*preferences);
  outOfTable.restoreStored();
  EXPECT_EQ(outOfTable.themeId(), 0);
}

TEST(ThemeController, TheScreensColoursFadeToTheNewThemeWhileTheThemeSwitchesAtOnce) {
  testing::TempPreferences temp;
  auto preferences = temp.open();
  ThemeController theme(*preferences);
  QList<QColor> shown;
  QObject::connect(&theme, &ThemeController::shownColorsChanged,
                   [&] { shown.append(theme.shownPrimary()); });
  theme.setThemeId(4);                                             // blue to red
  EXPECT_EQ(theme.primary(), material::color(Swatch::red));        // the models' colour: at once
  EXPECT_EQ(theme.shownPrimary(), material::color(Swatch::blue));  // the screen's: not yet

  ASSERT_TRUE(QTest::qWaitFor([&] { return theme.shownColors() == theme.colors(); }));
  EXPECT_EQ(theme.shownPrimary(), material::color(Swatch::red));
  EXPECT_EQ(theme.shownLightPrimary(), material::lightPrimary(Swatch::red));
  // Through colours between the two: every step but the last shows neither end.
  ASSERT_GE(shown.size(), 2);
  for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_NE(shown[i], material::color(Swatch::blue)) << i;
    EXPECT_NE(shown[i], material::color(Swatch::red)) << i;
  }
  EXPECT_EQ(theme.property("primary").value<QColor>(), material::color(Swatch::red));
}

// The fade takes a few steps, not one per display refresh, and a colour both themes share tells
// nobody (blue and red bars both carry white text).
TEST(ThemeController, TheFadeTakesAFewStepsAndTellsOnlyTheColoursThatMove) {
  testing::TempPreferences temp;
  auto preferences = temp.open();
  ThemeController theme(*preferences);
  QSignalSpy steps(&theme, &ThemeController::shownColorsChanged);
  QSignalSpy primary(&theme, &ThemeController::primaryChanged);
  QSignalSpy barText(&theme, &ThemeController::barTextColorChanged);
  theme.setThemeId(4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return theme.shownColors() == theme.colors(); }));
  EXPECT_EQ(steps.count(), ThemeController::kFadeSteps);
  EXPECT_EQ(primary.count(), ThemeController::kFadeSteps);
  EXPECT_EQ(barText.count(), 0);
}

TEST(ThemeController, OnlyTheMaterialThreeThemeDrawsLightBarsWithDarkText) {
  testing::TempPreferences temp;
  auto preferences = temp.open();
  ThemeController theme(*preferences);
  for (const CharacterTheme& each : characterThemes) {
    theme.setThemeId(each.id);
    const ThemeColors colors = theme.colors();
    if (each.material3) {
      EXPECT_EQ(colors.bar, material::color(each.swatch, 100)) << each.id;
      EXPECT_EQ(colors.barText, material::color(each.swatch, 900)) << each.id;
    } else {
      EXPECT_EQ(colors.bar, colors.primaryFill) << each.id;
      EXPECT_EQ(colors.barText, QColor(Qt::white)) << each.id;
    }
  }
}

// Text in or on a theme's colour reads in all 26 themes: white on the primary fill (buttons,
// bands, the app bar) and on the bar, and the primary text on white and on the window's grey 50.
// Where the primary colour reads as it is, it stays; else the fill or the text is a darker shade
// of its hue.
TEST(ThemeController, EveryThemesTextColoursReadOnTheirBackgrounds) {
  testing::TempPreferences temp;
  auto preferences = temp.open();
  ThemeController theme(*preferences);
  const QColor white(Qt::white);
  const QColor grey50 = material::color(Swatch::grey, 50);
  for (const CharacterTheme& each : characterThemes) {
    SCOPED_TRACE(std::string(each.character));
    theme.setThemeId(each.id);
    const ThemeColors c = theme.colors();
    // Drawn a step lighter in each channel, as the software renderer may, white still reads.
    const auto aStepLighter = [](const QColor& colour) {
      return QColor(std::min(colour.red() + 1, 255), std::min(colour.green() + 1, 255),
                    std::min(colour.blue() + 1, 255));
    };
    EXPECT_GE(contrastRatio(white, aStepLighter(c.primaryFill)), kReadableContrast);
    EXPECT_GE(contrastRatio(c.barText, c.bar), kReadableContrast);
    EXPECT_GE(contrastRatio(c.primaryText, white), kReadableContrast);
    EXPECT_GE(contrastRatio(c.primaryText, grey50), kReadableContrast);
    EXPECT_GE(contrastRatio(c.selectedText, c.selection), kReadableContrast);
    for (const QColor& shade : {c.primaryFill, c.primaryText}) {
      const QColor asDrawn = shade == c.primaryFill ? aStepLighter(c.primary) : c.primary;
      if (contrastRatio(asDrawn, white) >= kReadableContrast) {
        EXPECT_EQ(shade, c.primary);
      } else {
        EXPECT_LT(shade.lightnessF(), c.primary.lightnessF());
        EXPECT_NEAR(shade.hslHueF(), c.primary.hslHueF(), 0.01);
      }
    }
  }
  // Indigo reads as it is; Ganyu's blue, Nahida's light green and the custom character's grey do
  // not.
  theme.setThemeId(10);
  EXPECT_EQ(theme.colors().primaryFill, material::color(Swatch::indigo));
  for (const int id : {0, 17, 20}) {
    theme.setThemeId(id);
    EXPECT_NE(theme.colors().primaryFill, theme.colors().primary) << id;
  }
}

// An error never looks like a part of the theme: its bar, and the drawer's warnings in its red,
// stand apart at a glance from every theme's fills (app bar, buttons, bands), and read on white
// and on the drawer. (The red themes' fill, #e91c0d, was the error's colour.)
TEST(ThemeController, TheErrorColourStandsApartFromEveryThemesFills) {
  EXPECT_NEAR(colourDifference(Qt::white, Qt::black), 100, 0.01);
  EXPECT_EQ(colourDifference(QColor(0xe91c0d), QColor(0xe91c0d)), 0);
  testing::TempPreferences temp;
  auto preferences = temp.open();
  ThemeController theme(*preferences);
  const QColor error = messageColor(MessageKind::error);
  for (const CharacterTheme& each : characterThemes) {
    SCOPED_TRACE(std::string(each.character));
    theme.setThemeId(each.id);
    const ThemeColors c = theme.colors();
    for (const QColor& fill : {c.primaryFill, c.bar})
      EXPECT_GE(colourDifference(error, fill), kDistinctColours) << fill.name().toStdString();
  }
  for (const QColor& light : {QColor(Qt::white), material::color(Swatch::grey, 50)})
    EXPECT_GE(contrastRatio(error, light), kReadableContrast);
}

}  // namespace
}  // namespace lumvarro
