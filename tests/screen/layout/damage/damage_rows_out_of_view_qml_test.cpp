// After a run of changes, the damage column, every group open, shows page by page exactly what a
// window opened afresh on the same build shows.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <algorithm>

#include "app/i18n/translator.h"
#include "frame_harness.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/damage/damage_panels.h"
#include "temp_preferences.h"
#include "ui/damage/damage_panel_model.h"

namespace lumvarro {
namespace {

// The damage column of a main window at 1600x1000, where it scrolls inside itself, every group
// open.
struct OpenColumn {
  explicit OpenColumn(const char* language) {
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    EXPECT_TRUE(harness.show(1600, 1000));
    handlers::selectCharacter(*harness.app.home(), "hutao");
    harness.settle();
    DamagePanels& damage = *harness.app.damage();
    for (damage::DamagePanelModel* panel :
         {damage.normalAtk(), damage.skill(), damage.burst(), damage.reactions()})
      for (int section = 0; section < panel->sections()->rowCount(); ++section)
        panel->setExpanded(section, true);
    harness.settle();
  }

  void setLevel(int level) {
    harness.app.home()->change([&] { harness.app.home()->state().level = level; });
    harness.settle();
  }

  QQuickItem* view() const {
    QQuickItem* view = harness.item(QStringLiteral("damagePanelKey"));
    while (view && !view->inherits("QQuickFlickable")) view = view->parentItem();
    return view;
  }

  testing::TempPreferences temp;
  testing::FrameHarness harness{temp.path()};
};

TEST(DamageRowsAfterChanges, ShowWhatAFreshWindowShowsPageByPage) {
  OpenColumn changed("en");
  changed.setLevel(70);
  QTest::qWait(600);  // the bars reach their lengths
  QQuickItem* view = changed.view();
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->property("contentHeight").toReal(), 2.5 * view->height());

  for (int level : {71, 72, 73}) changed.setLevel(level);
  QTest::qWait(600);  // the bars reach their lengths

  OpenColumn fresh("en");
  fresh.setLevel(73);
  QTest::qWait(600);
  QQuickItem* freshView = fresh.view();
  ASSERT_NE(freshView, nullptr);
  ASSERT_EQ(freshView->property("contentHeight"), view->property("contentHeight"));
  const qreal end = view->property("contentHeight").toReal() - view->height();
  int pages = 0;
  for (qreal y = 0;; y = std::min(end, y + view->height() - 40)) {
    SCOPED_TRACE(y);
    view->setProperty("contentY", y);
    freshView->setProperty("contentY", y);
    changed.harness.settle();
    fresh.harness.settle();
    EXPECT_EQ(changed.harness.window->grabWindow(), fresh.harness.window->grabWindow());
    ++pages;
    changed.harness.screenshot(QStringLiteral("damage_rows_scrolled_%1").arg(pages));
    if (y >= end) break;
  }
  EXPECT_GE(pages, 3);
}

}  // namespace
}  // namespace lumvarro
