// The frame of a switch of language puts on screen what the window's scene draws afresh: a
// switch into or out of English, which moves nearly every item, detaches the scene from the
// renderer through the sync (full_repaint.h); a switch between Chinese and Japanese does not.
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
  const struct {
    const char* language;
    bool scriptSwitched;
  } switches[] = {{"zh", true}, {"ja", false}, {"en", true},
                  {"ja", true}, {"zh", false}, {"en", true}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.language);
    harness.app.translator()->setLanguage(QString::fromLatin1(s.language));
    harness.settle();
    EXPECT_EQ(harness.app.scriptSwitched(), s.scriptSwitched);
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
