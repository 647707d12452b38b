#include <gtest/gtest.h>

#include "frame_harness.h"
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

}  // namespace
}  // namespace lumvarro
