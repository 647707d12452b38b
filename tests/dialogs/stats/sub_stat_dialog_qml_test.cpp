// The sub-stat dialog on the real window: an arrow held down keeps stepping, an arrow pressed with
// Shift takes the row's large step, and all ten rows stand in a window 800 tall.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "app/dialog_routes.h"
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

TEST_F(SubStatDialogQml, AllTenRowsStandInAWindow800Tall) {
  const QRectF window(0, 0, harness.window->width(), harness.window->height());
  for (int row = 0; row < 10; ++row) {
    QQuickItem* slider = control(row, "slider");
    ASSERT_NE(slider, nullptr) << row;
    EXPECT_TRUE(window.contains(slider->mapRectToScene({0, 0, slider->width(), slider->height()})))
        << row;
  }
  QQuickItem* rows = testing::findItem(harness.window->contentItem(), QStringLiteral("rows"));
  EXPECT_LE(rows->property("contentHeight").toReal(), rows->height() + 0.5);
}

}  // namespace
}  // namespace lumvarro
