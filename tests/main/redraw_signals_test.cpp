// What a redraw tells QML: only the parts a change altered. And the main window draws a redraw at
// once instead of after its platform's idle time.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <algorithm>
#include <memory>
#include <vector>

#include "frame_harness.h"
#include "screen/layout/stat_panels.h"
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
  const results::RowListModel& sliders = *harness.app.inputs()->character()->sliders();
  QSignalSpy slidersTold(&sliders, &QAbstractItemModel::dataChanged);

  const int level = home().state().eskilllv;
  harness.app.handlers()->invoke(QStringLiteral("setEskilllv"), level == 1 ? 2 : 1);
  settle();
  ASSERT_EQ(slidersTold.count(), 1);  // one row
  EXPECT_EQ(slidersTold.at(0).at(0).toModelIndex().row(),
            slidersTold.at(0).at(1).toModelIndex().row());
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

// What one stat block shows and what it was told.
struct BlockWatch {
  layout::StatBlockModel* block;
  QString summary;
  std::vector<results::RoleValues> legend;
  std::vector<results::RoleValues> bars;
  bool shown, summaryShown, rowsShown;
  int gapAfter;
  int summaryTold = 0;
  int flagsTold = 0;
  int cellsTold = 0;
  int rowsMoved = 0;  // rows inserted, removed or reset
};

std::vector<results::RoleValues> rowsOf(const results::RowListModel& list) {
  std::vector<results::RoleValues> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(list.row(i));
  return rows;
}

// The cells of `after` that differ from `before` in the same place.
int cellsChanged(const std::vector<results::RoleValues>& before,
                 const std::vector<results::RoleValues>& after) {
  int cells = 0;
  for (std::size_t row = 0; row < std::min(before.size(), after.size()); ++row)
    for (qsizetype role = 0; role < after[row].size(); ++role)
      cells += before[row].value(role) != after[row].value(role);
  return cells;
}

TEST_F(RedrawSignals, ALevelChangeTellsTheStatBlocksOnlyWhatItAlters) {
  StatPanels& panels = *harness.app.panels();
  std::vector<layout::StatBlockModel*> blocks{
      panels.basic()->atk(),    panels.basic()->hp(),
      panels.basic()->def(),    panels.basic()->energyRecharge(),
      panels.basic()->shield(), panels.basic()->healing()};
  for (layout::StatCardModel* card : {panels.crit(), panels.damageplus(), panels.reaction()})
    for (int i = 0; i < card->blockCount(); ++i) blocks.push_back(card->block(i));

  std::vector<BlockWatch> watches;
  for (layout::StatBlockModel* block : blocks)
    watches.push_back({block, block->summary(), rowsOf(*block->legend()), rowsOf(*block->bars()),
                       block->shown(), block->summaryShown(), block->rowsShown(),
                       block->gapAfter()});
  std::vector<QMetaObject::Connection> connections;
  for (BlockWatch& watch : watches) {
    connections.push_back(QObject::connect(watch.block, &layout::StatBlockModel::summaryChanged,
                                           [&watch] { ++watch.summaryTold; }));
    connections.push_back(QObject::connect(watch.block, &layout::StatBlockModel::changed,
                                           [&watch] { ++watch.flagsTold; }));
    for (results::RowListModel* list : {watch.block->legend(), watch.block->bars()}) {
      connections.push_back(QObject::connect(
          list, &QAbstractItemModel::dataChanged,
          [&watch](const QModelIndex& top, const QModelIndex& bottom, const QList<int>& roles) {
            watch.cellsTold += (bottom.row() - top.row() + 1) * static_cast<int>(roles.size());
          }));
      const auto moved = [&watch] { ++watch.rowsMoved; };
      connections.push_back(QObject::connect(list, &QAbstractItemModel::rowsInserted, moved));
      connections.push_back(QObject::connect(list, &QAbstractItemModel::rowsRemoved, moved));
      connections.push_back(QObject::connect(list, &QAbstractItemModel::modelReset, moved));
    }
  }

  const int level = home().state().level;
  harness.app.handlers()->invoke(QStringLiteral("setLevel"), level == 90 ? 50 : 90);
  settle();
  for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);

  int cellsAltered = 0;
  for (std::size_t i = 0; i < watches.size(); ++i) {
    const BlockWatch& watch = watches[i];
    const layout::StatBlockModel& block = *watch.block;
    const std::vector<results::RoleValues> legend = rowsOf(block.legend());
    const std::vector<results::RoleValues> bars = rowsOf(block.bars());
    // A level change keeps every block's rows in their places and shows or hides nothing.
    ASSERT_EQ(legend.size(), watch.legend.size()) << i;
    ASSERT_EQ(bars.size(), watch.bars.size()) << i;
    EXPECT_EQ(watch.rowsMoved, 0) << i;
    const bool flagsSame =
        block.shown() == watch.shown && block.summaryShown() == watch.summaryShown &&
        block.rowsShown() == watch.rowsShown && block.gapAfter() == watch.gapAfter;
    EXPECT_EQ(watch.flagsTold, flagsSame ? 0 : 1) << i;
    // Each altered summary and cell is told once; nothing else is.
    EXPECT_EQ(watch.summaryTold, block.summary() == watch.summary ? 0 : 1) << i;
    const int altered = cellsChanged(watch.legend, legend) + cellsChanged(watch.bars, bars);
    EXPECT_EQ(watch.cellsTold, altered) << i;
    cellsAltered += altered;
  }
  EXPECT_GT(cellsAltered, 0);  // the level does alter the stats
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
