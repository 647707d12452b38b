// The sub-stat dialog on the real window: an arrow held down keeps stepping, an arrow pressed with
// Shift takes the row's large step, an arrow switches its row on, the rows take the dialog's whole
// height, the message of a refused fifth switch moves nothing, and a refused slide leaves its
// handle and the build as they were.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "app/dialog_routes.h"
#include "app/record/record_writer.h"
#include "frame_harness.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

class SubStatDialogQml : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness.show(1000, 800));
    harness.app.home()->dialogs().open(dialog_names::subStats, 1);
    dialog = harness.window->findChild<QObject*>(QStringLiteral("subStatDialog"));
    ASSERT_TRUE(testing::waitFor(
        [this] { return dialog && QQmlProperty::read(dialog, "opened").toBool(); }));
  }
  QQuickItem* control(int row, const char* name) const {
    QQuickItem* rows = testing::findItem(harness.window->contentItem(), QStringLiteral("rows"));
    return testing::findItem(testing::findItem(rows, QStringLiteral("row%1").arg(row)),
                             QString::fromLatin1(name));
  }
  QPoint centreOf(QQuickItem* item) const {
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
  }
  BuildState& state() { return harness.app.home()->state(); }
  void click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(harness.window, Qt::LeftButton, {}, centreOf(item));
    harness.settle();
  }
  QRectF sceneRect(QQuickItem* item) const {
    return item->mapRectToScene({0, 0, item->width(), item->height()});
  }
  QQuickItem* frame() const {
    return QQmlProperty::read(dialog, "background").value<QQuickItem*>();
  }

  testing::TempPreferences temp;
  testing::FrameHarness harness{temp.path()};
  QObject* dialog = nullptr;
};

TEST_F(SubStatDialogQml, ShiftTakesALargeStep) {
  QQuickItem* up = control(3, "stepUp");  // CRIT Rate
  ASSERT_NE(up, nullptr);
  QTest::mouseClick(harness.window, Qt::LeftButton, Qt::ShiftModifier, centreOf(up));
  harness.settle();
  EXPECT_EQ(state().stat1CRpercent, 1.0);
  QTest::mouseClick(harness.window, Qt::LeftButton, {}, centreOf(up));
  harness.settle();
  EXPECT_EQ(state().stat1CRpercent, 1.1);
  QTest::mouseClick(harness.window, Qt::LeftButton, Qt::ShiftModifier,
                    centreOf(control(3, "stepDown")));
  harness.settle();
  EXPECT_EQ(state().stat1CRpercent, 0.1);
}

TEST_F(SubStatDialogQml, AHeldArrowKeepsStepping) {
  QQuickItem* up = control(5, "stepUp");  // Elemental Mastery
  ASSERT_NE(up, nullptr);
  QTest::mousePress(harness.window, Qt::LeftButton, {}, centreOf(up));
  EXPECT_TRUE(testing::waitFor([this] { return state().stat1EM >= 3; }));
  QTest::mouseRelease(harness.window, Qt::LeftButton, {}, centreOf(up));
  harness.settle();
  const int held = state().stat1EM;
  QTest::qWait(300);
  EXPECT_EQ(state().stat1EM, held);  // released: no further step
}

// The rows take the whole dialog down to its padding, with no room kept below them for a message:
// all ten stand in a window 720 tall or more, and a lower window shows as many as its height holds.
TEST_F(SubStatDialogQml, TheRowsTakeTheDialogsWholeHeight) {
  const struct {
    QSize window;
    int rowsShown;  // rows wholly in view, the list at its top
  } cases[] = {{{800, 600}, 8}, {{1000, 720}, 10}, {{1000, 800}, 10}, {{1280, 800}, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window.height());
    harness.resize(c.window.width(), c.window.height());
    const QRectF window(0, 0, c.window.width(), c.window.height());
    QQuickItem* rows = testing::findItem(harness.window->contentItem(), QStringLiteral("rows"));
    ASSERT_NE(rows, nullptr);
    const QRectF list = sceneRect(rows);
    EXPECT_NEAR(sceneRect(frame()).bottom() - list.bottom(),
                QQmlProperty::read(dialog, "bottomPadding").toReal(), 0.5);
    int shown = 0;
    for (int row = 0; row < 10; ++row) {
      QQuickItem* slider = control(row, "slider");
      ASSERT_NE(slider, nullptr) << row;
      const QRectF place = sceneRect(slider);
      if (window.contains(place) && list.adjusted(0, -0.5, 0, 0.5).contains(place)) ++shown;
    }
    EXPECT_EQ(shown, c.rowsShown);
    if (c.rowsShown == 10) {
      EXPECT_LE(rows->property("contentHeight").toReal(), rows->height() + 0.5);
    }
    harness.screenshot(
        QStringLiteral("sub_stat_rows_%1x%2").arg(c.window.width()).arg(c.window.height()));
  }
}

TEST_F(SubStatDialogQml, AnArrowSwitchesItsRowOn) {
  QQuickItem* toggle = control(4, "switch");  // CRIT DMG
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->property("checked").toBool());
  click(control(4, "stepUp"));
  EXPECT_TRUE(state().stat1CDpercentOn);
  EXPECT_TRUE(toggle->property("checked").toBool());
}

// The arrow keys move a row's slider by the row's own step, a tenth or a whole number.
TEST_F(SubStatDialogQml, ArrowKeysMoveASliderByItsRowsStep) {
  struct Case {
    int row;
    double BuildState::*real;
    int BuildState::*whole;
    double step;
  };
  const Case cases[] = {{0, &BuildState::stat1atkpercent, nullptr, 0.1},
                        {5, nullptr, &BuildState::stat1EM, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto value = [&] { return c.real ? state().*c.real : state().*c.whole; };
    QQuickItem* slider = control(c.row, "slider");
    ASSERT_NE(slider, nullptr);
    click(QQmlProperty::read(slider, "handle").value<QQuickItem*>());
    ASSERT_TRUE(slider->hasActiveFocus());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up}) {
      const double before = value();
      QTest::keyClick(harness.window, key);
      harness.settle();
      EXPECT_NEAR(value(), before + c.step, 1e-9) << QTest::toString(key);
    }
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down}) {
      const double before = value();
      QTest::keyClick(harness.window, key);
      harness.settle();
      EXPECT_NEAR(value(), before - c.step, 1e-9) << QTest::toString(key);
    }
  }
}

// The refused fifth switch's message lies over the bottom of the rows: neither the dialog nor its
// rows move, and the message stands inside the dialog, in every language and window size.
TEST_F(SubStatDialogQml, TheFifthSwitchsMessageMovesNothing) {
  const QSize sizes[] = {{800, 600}, {1280, 800}, {1920, 1080}};
  for (const char* language : {"en", "zh", "ja"}) {
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    for (const QSize size : sizes) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()));
      harness.resize(size.width(), size.height());
      harness.app.home()->messages()->dismiss();
      harness.app.home()->change([this] {
        for (bool BuildState::*on : {&BuildState::stat1atkpercentOn, &BuildState::stat1hppercentOn,
                                     &BuildState::stat1defpercentOn, &BuildState::stat1CRpercentOn})
          state().*on = true;
      });
      harness.settle();
      const QRectF frameBefore = sceneRect(frame());
      const QRectF rowBefore = sceneRect(control(0, "switch"));
      click(control(6, "switch"));  // Energy Recharge: a fifth
      EXPECT_FALSE(state().stat1ERpercentOn);
      QQuickItem* bar =
          testing::findItem(harness.window->contentItem(), QStringLiteral("subStatMessageBar"));
      ASSERT_NE(bar, nullptr);
      ASSERT_TRUE(bar->isVisible());
      EXPECT_EQ(sceneRect(frame()), frameBefore);
      EXPECT_EQ(sceneRect(control(0, "switch")), rowBefore);
      EXPECT_TRUE(frameBefore.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(bar)));
      harness.screenshot(QStringLiteral("sub_stat_fifth_%1_%2x%3")
                             .arg(QString::fromLatin1(language))
                             .arg(size.width())
                             .arg(size.height()));
    }
  }
}

// With four rows on, dragging a fifth row's slider is refused: its handle goes back to the stored
// value and nothing of the build changes.
TEST_F(SubStatDialogQml, ARefusedSlideLeavesTheHandleAndTheBuild) {
  harness.app.home()->change([this] {
    for (bool BuildState::*on : {&BuildState::stat1atkpercentOn, &BuildState::stat1hppercentOn,
                                 &BuildState::stat1defpercentOn, &BuildState::stat1CRpercentOn})
      state().*on = true;
    state().stat1ERpercent = 5.0;
  });
  harness.settle();
  const std::string before = record::recordText(state());
  QQuickItem* slider = control(6, "slider");  // Energy Recharge
  ASSERT_NE(slider, nullptr);
  const double shownBefore = slider->property("value").toDouble();
  EXPECT_EQ(shownBefore, 5.0);
  const QPoint from = centreOf(QQmlProperty::read(slider, "handle").value<QQuickItem*>());
  const QPoint to = slider->mapToScene({slider->width() * 0.8, slider->height() / 2}).toPoint();
  QTest::mousePress(harness.window, Qt::LeftButton, {}, from);
  for (int step = 1; step <= 5; ++step)
    QTest::mouseMove(harness.window, from + (to - from) * step / 5);
  QTest::mouseRelease(harness.window, Qt::LeftButton, {}, to);
  harness.settle();
  EXPECT_EQ(record::recordText(state()), before);
  EXPECT_EQ(slider->property("value").toDouble(), shownBefore);
  EXPECT_FALSE(control(6, "switch")->property("checked").toBool());
  EXPECT_EQ(harness.app.home()->messages()->text(),
            "An artifact has four sub-stats at most: switch one off first.");
}

}  // namespace
}  // namespace lumvarro
