// Damage rows and bar rows out of view keep back the changes that leave their size as it is: their
// figures are neither set nor laid out and their bars not moved while nobody sees them. Scrolled
// into view after a run of changes, the damage column shows exactly what a window opened afresh on
// the same build shows.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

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

  QList<QQuickItem*> entries() const {
    QList<QQuickItem*> found;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      if (item->objectName() == u"damageEntry" || item->objectName() == u"damageBarEntry")
        found.append(item);
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(harness.window->contentItem());
    return found;
  }

  testing::TempPreferences temp;
  testing::FrameHarness harness{temp.path()};
};

void textsBelow(QQuickItem* item, QList<QQuickItem*>& texts) {
  if (item->inherits("QQuickText")) texts.append(item);
  for (QQuickItem* child : item->childItems()) textsBelow(child, texts);
}

QQuickItem* namedBelow(QQuickItem* item, QStringView name) {
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* named = namedBelow(child, name)) return named;
  return nullptr;
}

// A spy on the bars of a damage row (its critical bar, the longest of the three) or of a bar row
// (its one bar).
std::unique_ptr<QSignalSpy> barsSpy(QQuickItem* entry) {
  if (QQuickItem* bar = namedBelow(entry, u"critBar"))
    return std::make_unique<QSignalSpy>(bar, SIGNAL(widthChanged()));
  if (QQuickItem* bar = namedBelow(entry, u"rowBar"))
    return std::make_unique<QSignalSpy>(bar, SIGNAL(widthChanged()));
  return nullptr;
}

// A damage row and its texts and bars, watched for being set.
struct WatchedRow {
  QQuickItem* entry;
  bool onScreen;
  std::vector<std::unique_ptr<QSignalSpy>> texts;
  std::unique_ptr<QSignalSpy> bars;
  bool barRow;

  int barMoves() const { return bars ? static_cast<int>(bars->count()) : 0; }

  int sets() const {
    int sets = 0;
    for (const auto& spy : texts) sets += static_cast<int>(spy->count());
    return sets;
  }
};

TEST(DamageRowsOutOfView, KeepTheirFiguresBackAndShowWhatAFreshWindowShows) {
  OpenColumn changed("en");
  changed.setLevel(70);
  QTest::qWait(600);  // the bars reach their lengths
  QQuickItem* view = changed.view();
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->property("contentHeight").toReal(), 2.5 * view->height());

  std::vector<WatchedRow> rows;
  for (QQuickItem* entry : changed.entries()) {
    WatchedRow& row = rows.emplace_back(WatchedRow{entry,
                                                   entry->property("onScreen").toBool(),
                                                   {},
                                                   barsSpy(entry),
                                                   entry->objectName() == u"damageBarEntry"});
    QList<QQuickItem*> texts;
    textsBelow(entry, texts);
    for (QQuickItem* text : texts)
      row.texts.push_back(std::make_unique<QSignalSpy>(text, SIGNAL(textChanged(QString))));
  }

  for (int level : {71, 72, 73}) changed.setLevel(level);
  QTest::qWait(600);  // the bars reach their lengths
  // The texts of the rows in view are set. Of the rows out of view all along, only the figures
  // drawn wider or narrower are set, so that every row keeps the size it will show with (a row
  // that grows or shrinks may move others into view, which take their figures then). Their bars,
  // a damage row's or a bar row's, do not move at all.
  int setInView = 0;
  int setOutOfView = 0;
  int textsOutOfView = 0;
  int barsMovedInView = 0;
  int barsMovedOutOfView = 0;
  int barsOutOfView = 0;
  int barRowsOutOfView = 0;
  for (const WatchedRow& row : rows) {
    if (row.onScreen) {
      setInView += row.sets();
      barsMovedInView += row.barMoves();
    } else if (!row.entry->property("onScreen").toBool()) {
      setOutOfView += row.sets();
      textsOutOfView += static_cast<int>(row.texts.size());
      barsMovedOutOfView += row.barMoves();
      barsOutOfView += row.bars ? 1 : 0;
      barRowsOutOfView += row.barRow ? 1 : 0;
    }
  }
  EXPECT_GT(setInView, 10);
  EXPECT_GT(textsOutOfView, 40);
  EXPECT_LT(setOutOfView, textsOutOfView / 10);
  EXPECT_GT(barsMovedInView, 3);
  EXPECT_GE(barsOutOfView, 3);
  EXPECT_GE(barRowsOutOfView, 3);
  EXPECT_EQ(barsMovedOutOfView, 0);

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
