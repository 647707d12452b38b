// What a redraw tells QML: only the parts a change altered. And the main window draws a redraw at
// once instead of after its platform's idle time.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "frame_harness.h"
#include "temp_preferences.h"
#include "ui/handlers/handler_registry.h"

namespace lumvarro {
namespace {

class RedrawSignals : public ::testing::Test {
 protected:
  RedrawSignals() {
    // Offline, the start-up version check fails and relabels the drawer once: that passes first.
    // It fails at once, but a test run sharing two cores with the sanitizer build may take
    // seconds to get there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return harness.app.record()->notices()->versionCheckFailed(); }, 20000));
    settle();
  }

  MyHomePageState& home() { return *harness.app.home(); }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  testing::TempPreferences temp;
  testing::FrameHarness harness{temp.path()};
};

TEST_F(RedrawSignals, ASliderChangeTellsTheCardItAltersAndNothingElse) {
  FrameViewModel& frame = *harness.app.frame();
  ActionRowModel& actionRow = *harness.app.record()->actionRow();
  QSignalSpy frameTexts(&frame, &FrameViewModel::refreshed);
  QSignalSpy drawer(&frame, &FrameViewModel::drawerChanged);
  QSignalSpy speedDial(&frame, &FrameViewModel::speedDialChanged);
  QSignalSpy geometry(&frame, &FrameViewModel::geometryChanged);
  QSignalSpy buttons(&actionRow, &ActionRowModel::changed);
  QSignalSpy scales(&actionRow, &ActionRowModel::scalesChanged);
  QSignalSpy enemy(harness.app.inputs()->enemy(), &layout::EnemyPanelsModel::changed);
  // The character card is told through its slider row; its name plate and portrait are not.
  QSignalSpy plate(harness.app.inputs()->character(), &layout::CharacterColumnModel::changed);
  QSignalSpy sliders(harness.app.inputs()->character()->sliders(),
                     &QAbstractItemModel::dataChanged);

  const int level = home().state().eskilllv;
  harness.app.handlers()->invoke(QStringLiteral("setEskilllv"), level == 1 ? 2 : 1);
  settle();
  EXPECT_EQ(sliders.count(), 1);
  for (QSignalSpy* quiet :
       {&frameTexts, &drawer, &speedDial, &geometry, &buttons, &scales, &enemy, &plate})
    EXPECT_EQ(quiet->count(), 0);

  home().changeStatScale(3);
  settle();
  EXPECT_EQ(scales.count(), 1);
  EXPECT_EQ(buttons.count(), 0);
}

TEST_F(RedrawSignals, AThemeChangeRetintsTheColumnsAndALanguageChangeRelabels) {
  FrameViewModel& frame = *harness.app.frame();
  QSignalSpy geometry(&frame, &FrameViewModel::geometryChanged);
  QSignalSpy drawer(&frame, &FrameViewModel::drawerChanged);
  QSignalSpy buttons(harness.app.record()->actionRow(), &ActionRowModel::changed);
  const int theme = harness.app.theme()->themeId();
  harness.app.theme()->setThemeId(theme == 3 ? 4 : 3);
  settle();
  EXPECT_EQ(geometry.count(), 1);

  harness.app.translator()->setLanguage(QStringLiteral("ja"));
  settle();
  EXPECT_EQ(drawer.count(), 1);
  EXPECT_EQ(buttons.count(), 1);
}

// Counts the frame requests a window receives.
class UpdateRequests : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ++count;
    return false;
  }
};

TEST_F(RedrawSignals, TheWindowIsAskedForAFrameRightAfterARedraw) {
  ASSERT_TRUE(harness.show(1200, 900));
  UpdateRequests requests;
  harness.window->installEventFilter(&requests);
  home().change([&] { home().state().level = home().state().level == 80 ? 70 : 80; });
  QCoreApplication::processEvents();  // the redraw
  QCoreApplication::processEvents();  // its frame request, without waiting
  EXPECT_GE(requests.count, 1);
  harness.window->removeEventFilter(&requests);
}

}  // namespace
}  // namespace lumvarro
