// Screenshots of the main screen for a person to look at: every language at the window sizes
// players have, with long figures (six-digit critical damage, four-digit Elemental Mastery) and
// every options tile open; then the speed dial open and the enemy drop-down open. Every state is
// drawn on each run, which fails on any QML warning; the pictures are written only when
// LUMVARRO_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro::testing {
namespace main_screen_screenshots_test {

struct Size {
  int width;
  int height;
};

void longFigures(BuildState& s) {
  s.manualatkOn = true;
  s.manualatk = 9000;
  s.manualCDpercentOn = true;
  s.manualCDpercent = 300;
  s.manualEMOn = true;
  s.manualEM = 1400;
}

void openEveryOptionsTile(FrameHarness& harness) {
  for (int i = 0; QQuickItem* tile = harness.item(QStringLiteral("optionTile%1").arg(i)); ++i) {
    if (tile->isVisible() && !tile->property("expanded").toBool())
      tile->setProperty("expanded", true);
  }
  harness.settle();
}

TEST(MainScreenScreenshots, EveryLanguageAtEverySizeDrawsWithoutQmlWarnings) {
  for (const char* language : {"en", "zh", "ja"}) {
    for (const Size size : {Size{1000, 800}, Size{1280, 800}, Size{1600, 1000}, Size{1920, 1080}}) {
      TempPreferences temp;
      FrameHarness harness(temp.path());
      harness.app.translator()->setLanguage(QString::fromLatin1(language));
      harness.app.home()->change([&] { longFigures(harness.app.home()->state()); });
      ASSERT_TRUE(harness.show(size.width, size.height));
      openEveryOptionsTile(harness);
      const QString name = QStringLiteral("main_%1_%2x%3")
                               .arg(QString::fromLatin1(language))
                               .arg(size.width)
                               .arg(size.height);
      harness.screenshot(name);

      if (size.width != 1280) continue;
      harness.click(harness.item(QStringLiteral("speedDialButton")));
      QTest::qWait(300);
      harness.screenshot(name + QStringLiteral("_speed_dial"));
      harness.click(harness.item(QStringLiteral("speedDialButton")));
      QQuickItem* enemy = harness.item(QStringLiteral("enemyType"));
      ASSERT_NE(enemy, nullptr);
      scrollIntoView(enemy);
      harness.settle();
      QMetaObject::invokeMethod(enemy->property("popup").value<QObject*>(), "open");
      QTest::qWait(300);
      harness.settle();
      harness.screenshot(name + QStringLiteral("_enemy_list"));
      QMetaObject::invokeMethod(enemy->property("popup").value<QObject*>(), "close");
      QTest::qWait(300);
    }
  }
}

// The speed dial open and the reactions panel with long figures, from the smallest size to the
// largest.
TEST(MainScreenScreenshots, SpeedDialAndReactionsPanelDrawWithoutQmlWarnings) {
  for (const char* language : {"en", "zh", "ja"}) {
    for (const Size size :
         {Size{800, 600}, Size{1000, 800}, Size{1280, 800}, Size{1600, 1000}, Size{1920, 1080}}) {
      TempPreferences temp;
      FrameHarness harness(temp.path());
      harness.app.translator()->setLanguage(QString::fromLatin1(language));
      harness.app.home()->change([&] { longFigures(harness.app.home()->state()); });
      ASSERT_TRUE(harness.show(size.width, size.height));
      const QString name = QStringLiteral("%1_%2x%3")
                               .arg(QString::fromLatin1(language))
                               .arg(size.width)
                               .arg(size.height);
      harness.click(harness.item(QStringLiteral("speedDialButton")));
      QTest::qWait(300);
      harness.screenshot(QStringLiteral("speed_dial_") + name);
      harness.click(harness.item(QStringLiteral("speedDialButton")));
      QQuickItem* reactions = harness.item(QStringLiteral("reactionsPanel"));
      ASSERT_NE(reactions, nullptr);
      scrollIntoView(reactions);
      harness.settle();
      harness.screenshot(QStringLiteral("reactions_") + name);
    }
  }
}

}  // namespace main_screen_screenshots_test
}  // namespace lumvarro::testing
