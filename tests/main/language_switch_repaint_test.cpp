// The frame of a switch of language puts on screen what the window's scene draws afresh, whether
// the switch moves nearly every item (into or out of English) or few (between Chinese and
// Japanese).
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QTest>

#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro::testing {
namespace language_switch_repaint_test {

// What the window's own frames put on screen, not a fresh rendering of its scene.
QImage onScreen(QQuickWindow* window) {
  return window->screen()
      ->grabWindow(window->winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfresh(QQuickWindow* window) {
  return window->grabWindow().convertToFormat(QImage::Format_RGB32);
}

TEST(LanguageSwitchRepaint, TheFrameOfEachSwitchShowsTheWindowsScene) {
  TempPreferences temp;
  FrameHarness harness(temp.path());  // starts in English
  ASSERT_TRUE(harness.show(1280, 800));
  for (const char* language : {"zh", "ja", "en", "ja", "zh", "en"}) {
    SCOPED_TRACE(language);
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    harness.settle();
    QImage shown;
    const QImage afresh = drawnAfresh(harness.window);
    ASSERT_FALSE(afresh.isNull());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          shown = onScreen(harness.window);
          return shown == afresh;
        },
        2000));
  }
}

}  // namespace language_switch_repaint_test
}  // namespace lumvarro::testing
