#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/theme/character_themes.h"
#include "app/theme/contrast.h"
#include "frame_harness.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

QColor colourOf(const QObject* object, const char* property) {
  return object ? object->property(property).value<QColor>() : QColor();
}

QQuickItem* itemOf(const QObject* object, const char* property) {
  return object ? object->property(property).value<QQuickItem*>() : nullptr;
}

// One text of the window in the theme's colours, and the fill it is drawn on.
struct ThemedText {
  std::string name;
  QColor text;
  QColor background;
};

std::vector<ThemedText> themedTexts(testing::FrameHarness& harness) {
  std::vector<ThemedText> texts;
  QQuickItem* bar = itemOf(harness.window, "header");
  QQuickItem* title = harness.item(QStringLiteral("appBarTitle"));
  texts.push_back(
      {"app bar title", colourOf(title, "color"), colourOf(itemOf(bar, "background"), "color")});
  QQuickItem* version = harness.item(QStringLiteral("versionBox"));
  texts.push_back({"version box", colourOf(version, "color"),
                   colourOf(version ? version->parentItem() : nullptr, "color")});
  QQuickItem* portrait = harness.item(QStringLiteral("portrait"));
  const QList<QQuickItem*> letters = portrait ? portrait->childItems() : QList<QQuickItem*>();
  texts.push_back({"portrait", colourOf(letters.value(0), "color"), colourOf(portrait, "color")});
  for (const char* action : {"importBuildFile", "exportBuildFile", "shareBuild",
                             "openProfileImport", "pasteBuild", "saveBuild"}) {
    QQuickItem* button = harness.item(QStringLiteral("action_") + QLatin1String(action));
    texts.push_back({action, colourOf(itemOf(button, "contentItem"), "color"),
                     colourOf(itemOf(button, "background"), "fill")});
  }
  return texts;
}

// Text drawn in or on the theme's colour reads in every theme, measured on the window itself: the
// app bar's title on the bar, the version in its white box, the portrait's letters and the action
// buttons' labels on their fills.
void expectEveryThemedTextReads(testing::FrameHarness& harness) {
  for (const ThemedText& text : themedTexts(harness)) {
    ASSERT_TRUE(text.text.isValid() && text.background.isValid()) << text.name;
    EXPECT_GE(contrastRatio(text.text, text.background), kReadableContrast)
        << text.name << ": " << text.text.name().toStdString() << " on "
        << text.background.name().toStdString();
  }
}

// The screen shows the theme's colours once its fade has ended.
bool faded(testing::FrameHarness& harness) {
  const ThemeController& theme = *harness.app.theme();
  const bool done = testing::waitFor([&] { return theme.shownColors() == theme.colors(); });
  harness.settle();
  return done;
}

TEST(ThemedText, EveryThemesTextReadsOnWhatItIsDrawnOn) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  for (const CharacterTheme& each : characterThemes) {
    SCOPED_TRACE(std::string(each.character));
    harness.app.theme()->setThemeId(each.id);
    ASSERT_TRUE(faded(harness));
    expectEveryThemedTextReads(harness);
  }
}

// A theme of each hue (blue, light green, red, the custom character's grey, brown, green), chosen
// as a player does, in each language at a small, a middle and a large window: the texts read,
// and with LUMVARRO_SCREENSHOTS set each is written for a person to look at.
TEST(ThemedText, EachHueReadsInEveryLanguageAndSize) {
  struct Size {
    int width;
    int height;
  };
  for (const char* language : {"en", "zh", "ja"}) {
    for (const Size size : {Size{800, 600}, Size{1280, 800}, Size{1920, 1080}}) {
      testing::TempPreferences temp;
      testing::FrameHarness harness(temp.path());
      harness.app.translator()->setLanguage(QString::fromLatin1(language));
      ASSERT_TRUE(harness.show(size.width, size.height));
      for (const char* character : {"ganyu", "nahida", "hutao", "diy", "zhongli", "xiao"}) {
        SCOPED_TRACE(std::string(language) + " " + character);
        harness.app.controls()->activate(QStringLiteral("selectCharacter"),
                                         QString::fromLatin1(character));
        ASSERT_TRUE(faded(harness));
        expectEveryThemedTextReads(harness);
        harness.screenshot(QStringLiteral("themes_%1_%2x%3_%4")
                               .arg(QString::fromLatin1(language))
                               .arg(size.width)
                               .arg(size.height)
                               .arg(QString::fromLatin1(character)));
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro
