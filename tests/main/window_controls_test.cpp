// The keyboard and the messages on the real window: the third column's sliders take every arrow
// key and the focus on a click, Escape closes the page on top, and "Save Build" offers a way to
// the saved builds.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "app/theme/material_colors.h"
#include "frame_harness.h"
#include "pages/device/device_pages.h"
#include "pages/shared_builds/content_pages.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

class WindowControls : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(harness.show(1280, 800)); }

  BuildState& state() { return harness.app.home()->state(); }
  QObject* pages() const { return harness.item(QStringLiteral("pages")); }
  int depth() const { return QQmlProperty::read(pages(), "depth").toInt(); }
  bool pagesAtRest() const { return !QQmlProperty::read(pages(), "busy").toBool(); }
  QQuickItem* currentPage() const {
    return QQmlProperty::read(pages(), "currentItem").value<QQuickItem*>();
  }
  QQuickItem* onPage(const char* name) const {
    return testing::findItem(currentPage(), QString::fromLatin1(name));
  }
  void key(Qt::Key key) {
    QTest::keyClick(harness.window, key);
    harness.settle();
  }
  QRectF sceneRect(QQuickItem* item) const {
    return item->mapRectToScene({0, 0, item->width(), item->height()});
  }

  testing::TempPreferences temp;
  testing::FrameHarness harness{temp.path()};
};

// A click on the handle gives the slider the focus; Left and Down lower it, Right and Up raise it.
TEST_F(WindowControls, TheEnemySlidersTakeEveryArrowKeyAfterAClickOnTheHandle) {
  struct Case {
    const char* row;
    int BuildState::*value;
  };
  for (const Case c : {Case{"enemyLevel", &BuildState::enemylv},
                       Case{"enemyDefenceDebuff", &BuildState::enemydefinput}}) {
    SCOPED_TRACE(c.row);
    QQuickItem* slider =
        testing::findItem(harness.item(QString::fromLatin1(c.row)), QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr);
    testing::scrollIntoView(slider);
    harness.settle();
    auto* handle = QQmlProperty::read(slider, "handle").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr);
    harness.click(handle);
    ASSERT_TRUE(slider->hasActiveFocus());
    const int start = state().*c.value;

    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Up, 2}, {Qt::Key_Left, 1}, {Qt::Key_Down, 0}};
    for (const auto& [pressed, moved] : steps) {
      key(pressed);
      EXPECT_EQ(state().*c.value, start + moved) << QTest::toString(pressed);
    }
  }
}

// Escape closes the page on top, as it closes a dialog, also after a click on the page; on the
// main screen it closes nothing.
TEST_F(WindowControls, EscapeClosesThePageOnTop) {
  for (const QString& page : {ContentPages::kSharedBuildsPage, ContentPages::kVideoPage,
                              DevicePages::kWebsitePage, DevicePages::kWidgetPage}) {
    SCOPED_TRACE(page.toStdString());
    harness.app.controls()->activate(QStringLiteral("openPage"), page);
    ASSERT_TRUE(testing::waitFor([&] { return depth() == 2 && pagesAtRest(); }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(testing::waitFor([&] { return depth() == 1 && pagesAtRest(); }));

    harness.app.controls()->activate(QStringLiteral("openPage"), page);
    ASSERT_TRUE(testing::waitFor([&] { return depth() == 2 && pagesAtRest(); }));
    harness.click(currentPage(), QPointF(currentPage()->width() / 2, currentPage()->height() - 8));
    key(Qt::Key_Escape);
    EXPECT_TRUE(testing::waitFor([&] { return depth() == 1 && pagesAtRest(); }));
  }
  key(Qt::Key_Escape);
  EXPECT_EQ(depth(), 1);
}

// "Save Build" tells of its success in the success colour, whatever the theme, and its action
// opens the shared-builds page on the saved builds, in view at the top of the page.
TEST_F(WindowControls, TheSavedMessageOpensTheSavedBuilds) {
  harness.app.controls()->activate(QStringLiteral("selectCharacter"), QStringLiteral("hutao"));
  harness.settle();
  const QSize sizes[] = {{800, 600}, {1280, 800}, {1920, 1080}};
  for (const char* language : {"en", "zh", "ja"}) {
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    for (const QSize size : sizes) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()));
      harness.resize(size.width(), size.height());
      harness.app.record()->channels()->saveBuild();
      harness.settle();
      const MessageHost& messages = *harness.app.home()->messages();
      EXPECT_EQ(messages.color(), material::color(material::Swatch::green, 800));
      QQuickItem* bar = harness.item(QStringLiteral("messageBar"));
      ASSERT_TRUE(bar && bar->isVisible());
      QQuickItem* action = testing::findItem(bar, QStringLiteral("messageAction"));
      ASSERT_TRUE(action && action->isVisible());
      EXPECT_EQ(action->property("text").toString(), messages.actionLabel());
      EXPECT_TRUE(sceneRect(bar).contains(sceneRect(action)));

      harness.click(action);
      ASSERT_TRUE(testing::waitFor([&] { return depth() == 2 && pagesAtRest(); }));
      EXPECT_FALSE(messages.shown());
      QQuickItem* heading = nullptr;
      ASSERT_TRUE(testing::waitFor([&] {
        heading = onPage("savedHeading");
        return heading && heading->isVisible();
      }));
      harness.settle();
      QQuickItem* scroll = onPage("sharedBuildsScroll");
      const QRectF view = sceneRect(scroll);
      EXPECT_NEAR(sceneRect(heading).top(), view.top(), 1);
      EXPECT_TRUE(view.intersects(sceneRect(onPage("savedStrip"))));
      harness.screenshot(QStringLiteral("saved_builds_%1_%2x%3")
                             .arg(QString::fromLatin1(language))
                             .arg(size.width())
                             .arg(size.height()));
      harness.app.home()->backToMainScreen();
      ASSERT_TRUE(testing::waitFor([&] { return depth() == 1 && pagesAtRest(); }));
    }
  }
}

}  // namespace
}  // namespace lumvarro
