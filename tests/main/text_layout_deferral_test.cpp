// A language switch lays out in its frame only the texts the window can show; the texts wholly
// below their view take their new strings' layout after the frame. No frame may tell the two
// apart: the window draws, right after each switch and again with every view scrolled to its
// bottom, what it draws once every text is laid out.
#include "ui/common/text_layout_deferral.h"

#include <gtest/gtest.h>
#include <private/qquickitem_p.h>

#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro::testing {
namespace text_layout_deferral_test {

QImage drawn(QQuickWindow* window) {
  return window->grabWindow().convertToFormat(QImage::Format_RGB32);
}

// Every scroll view of the window, outermost first.
void collectViews(QQuickItem* item, std::vector<QQuickItem*>& views) {
  if (item->inherits("QQuickFlickable")) views.push_back(item);
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) collectViews(child, views);
}

std::vector<QQuickItem*> scrollViews(QQuickWindow* window) {
  std::vector<QQuickItem*> views;
  collectViews(window->contentItem(), views);
  return views;
}

// Scrolls every view to its bottom as far as it knows its content's height now.
void scrollToBottoms(QQuickWindow* window) {
  for (QQuickItem* view : scrollViews(window)) {
    const qreal most =
        std::max<qreal>(0, view->property("contentHeight").toReal() - view->height());
    view->setProperty("contentY", most);
  }
}

void scrollToTops(QQuickWindow* window) {
  for (QQuickItem* view : scrollViews(window)) view->setProperty("contentY", 0);
}

// Switches to `language` and runs its redraw now, without turning the event loop: the texts left
// to lay out after the frame are still waiting.
std::size_t switchNow(FrameHarness& harness, const char* language) {
  harness.app.translator()->setLanguage(QString::fromLatin1(language));
  harness.app.home()->finishPendingRedraw();
  return TextLayoutDeferral::instance().deferred().size();
}

bool laidOut(const QPointer<QQuickItem>& text) {
  return !text || QQuickItemPrivate::get(text.data())->componentComplete;
}

struct WindowSize {
  int width;
  int height;
};

class TextLayoutDeferralTest : public ::testing::TestWithParam<WindowSize> {};

// Every ordered pair of languages, one after the other.
constexpr const char* kLanguages[] = {"zh", "ja", "en", "ja", "zh", "en"};

TEST_P(TextLayoutDeferralTest, EachSwitchDrawsWhatItDrawsWithEveryTextLaidOut) {
  TempPreferences temp;
  FrameHarness harness(temp.path());  // starts in English
  ASSERT_TRUE(harness.show(GetParam().width, GetParam().height));
  TextLayoutDeferral& deferral = TextLayoutDeferral::instance();
  std::size_t deferredAfterSwitches = 0;
  const char* shown = "en";
  for (const char* language : kLanguages) {
    SCOPED_TRACE(std::string(shown) + " to " + language);
    deferredAfterSwitches += switchNow(harness, language);
    const QImage atSwitch = drawn(harness.window);
    deferral.complete();
    EXPECT_EQ(atSwitch, drawn(harness.window));
    harness.settle();

    // Again, with every view scrolled to its bottom right after the switch: the texts that come
    // into view are laid out before the frame, and what they push down moves with them.
    switchNow(harness, shown);
    harness.settle();
    switchNow(harness, language);
    scrollToBottoms(harness.window);
    const QImage scrolled = drawn(harness.window);
    deferral.complete();
    EXPECT_EQ(scrolled, drawn(harness.window));
    scrollToTops(harness.window);
    harness.settle();
    shown = language;
  }
  // Not a look at switches that deferred nothing.
  EXPECT_GT(deferredAfterSwitches, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextLayoutDeferralTest,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1280, 720}));

// A window at 1280x720 just switched from Chinese into Japanese, some of its texts left to lay out.
class AfterADeferringSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness.show(1280, 720));
    switchNow(harness, "zh");
    harness.settle();
    ASSERT_GT(switchNow(harness, "ja"), 0u);
    deferred = TextLayoutDeferral::instance().deferred();
  }

  TempPreferences temp;
  FrameHarness harness{temp.path()};
  std::vector<QPointer<QQuickItem>> deferred;
};

TEST_F(AfterADeferringSwitch, AnIdleWindowLaysOutEveryTextLeft) {
  EXPECT_TRUE(QTest::qWaitFor([] { return !TextLayoutDeferral::instance().deferring(); }, 5000));
  for (const QPointer<QQuickItem>& text : deferred) EXPECT_TRUE(laidOut(text));
}

// A turn of the wheel lays every text out before the window handles it: what it scrolls moves
// texts sized for their new strings.
TEST_F(AfterADeferringSwitch, InputLaysOutEveryTextFirst) {
  const QPointF centre(harness.window->width() / 2.0, harness.window->height() / 2.0);
  QWheelEvent wheel(centre, harness.window->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(harness.window, &wheel);
  EXPECT_FALSE(TextLayoutDeferral::instance().deferring());
  for (const QPointer<QQuickItem>& text : deferred) EXPECT_TRUE(laidOut(text));
}

}  // namespace text_layout_deferral_test
}  // namespace lumvarro::testing
