#include <gtest/gtest.h>

#include <QUrl>

#include "frame_harness.h"
#include "screen/handlers/frame_controls.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

TEST(MainWindow, LoadsOffscreenWithoutWarnings) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  EXPECT_EQ(harness.window->title(), QStringLiteral("Lumvarro"));
  EXPECT_EQ(harness.app.home()->state().character, "ganyu");
  EXPECT_EQ(harness.app.theme()->themeId(), 0);
  EXPECT_GE(harness.app.home()->redrawCount(), 1);
  harness.screenshot(QStringLiteral("main_window"));
}

TEST(MainWindow, ShowsTheBasicPanelOfTheCurrentBuild) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1300, 900));
  QQuickItem* panel = harness.item(QStringLiteral("basicPanel"));
  ASSERT_NE(panel, nullptr);
  QQuickItem* atk = harness.item(QStringLiteral("atkBlock"));
  ASSERT_NE(atk, nullptr);
  const QObject* summary = atk->findChild<QObject*>(QStringLiteral("summary"));
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->property("text").toString(), QStringLiteral("ATK:827 + 1071.0 = 1898.0"));
}

// The pictures and icons of the window with a source, and those of them that did not load.
struct Pictures {
  int withSource = 0;
  QStringList failed;
};

void collectPictures(QQuickItem* root, Pictures& pictures) {
  for (QQuickItem* child : root->childItems()) {
    if (child->inherits("QQuickImageBase") && !child->property("source").toUrl().isEmpty()) {
      ++pictures.withSource;
      // QQuickImageBase::Error
      if (child->property("status").toInt() == 3)
        pictures.failed << child->property("source").toUrl().toString();
    }
    collectPictures(child, pictures);
  }
}

// Every picture address is taken as it stands (no file variants are looked for), and each loads:
// at start, after another character and after another language.
TEST(MainWindow, EveryPictureLoadsAfterEachSweepingChange) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1600, 1000));
  EXPECT_TRUE(harness.engine.urlInterceptors().isEmpty());
  for (const char* step : {"start", "hutao", "zh"}) {
    SCOPED_TRACE(step);
    if (step == std::string_view("hutao")) handlers::selectCharacter(*harness.app.home(), "hutao");
    if (step == std::string_view("zh"))
      harness.app.controls()->activate(QStringLiteral("selectSimplifiedChinese"));
    harness.settle();
    Pictures pictures;
    collectPictures(harness.window->contentItem(), pictures);
    EXPECT_GT(pictures.withSource, 20);
    EXPECT_TRUE(pictures.failed.isEmpty()) << pictures.failed.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace lumvarro
