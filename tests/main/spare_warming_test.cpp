// The delegates made ahead after start-up: once they are made, a first visit of a character
// makes no delegate a spare could hold, and the window shows exactly what a fresh window shows
// for the same build, model rows and pixels alike.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>
#include <vector>

#include "engine/tables/characters.h"
#include "frame_harness.h"
#include "screen/layout/options/option_face.h"
#include "temp_preferences.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::testing {
namespace spare_warming_test {

// A list the warming fills, and which of its rows a spare can hold (an options row of a field or
// a drop-down is bound to its own row and always made anew).
struct WarmedList {
  results::RowListModel* list;
  std::function<bool(const results::RoleValues&)> spareHolds;
};

// Every options tile's rows and every stat block's legend and bars.
std::vector<WarmedList> warmedLists(AppContext& app) {
  std::vector<WarmedList> lists;
  for (int tile = 0; tile < static_cast<int>(app.options()->tiles().size()); ++tile)
    lists.push_back({app.options()->tile(tile)->rows(), &options::keptAsSpare});
  StatPanels& panels = *app.panels();
  layout::BasicPanelModel& basic = *panels.basic();
  std::vector<layout::StatBlockModel*> blocks{basic.atk(),    basic.hp(),
                                              basic.def(),    basic.energyRecharge(),
                                              basic.shield(), basic.healing()};
  for (layout::StatCardModel* card : {panels.crit(), panels.damageplus(), panels.reaction()})
    for (int i = 0; i < card->blockCount(); ++i) blocks.push_back(card->block(i));
  const auto every = [](const results::RoleValues&) { return true; };
  for (layout::StatBlockModel* block : blocks) {
    lists.push_back({block->legend(), every});
    lists.push_back({block->bars(), every});
  }
  return lists;
}

// The rows in use of every warmed list, as QML reads them.
std::vector<std::vector<QVariantMap>> shownRows(AppContext& app) {
  std::vector<std::vector<QVariantMap>> shown;
  for (const WarmedList& warmed : warmedLists(app)) {
    std::vector<QVariantMap>& rows = shown.emplace_back();
    for (int row = 0; row < warmed.list->count(); ++row) rows.push_back(warmed.list->values(row));
  }
  return shown;
}

int rowsInUse(AppContext& app) {
  int rows = 0;
  for (const WarmedList& warmed : warmedLists(app)) rows += warmed.list->count();
  return rows;
}

int rowsHeld(AppContext& app) {
  int rows = 0;
  for (const WarmedList& warmed : warmedLists(app)) rows += warmed.list->rowCount();
  return rows;
}

// Counts the rows inserted into the warmed lists that a spare could have held: each is a
// delegate made that the warming should have made ahead.
class MadeRows : public QObject {
 public:
  explicit MadeRows(AppContext& app) {
    for (const WarmedList& warmed : warmedLists(app))
      connect(warmed.list, &QAbstractItemModel::rowsInserted, this,
              [this, warmed](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                  if (warmed.spareHolds(warmed.list->row(row))) ++made_;
              });
  }
  int count() const { return made_; }

 private:
  int made_ = 0;
};

// Shows `character` and waits until its bars and the theme's fade have come to rest.
void showCharacter(FrameHarness& harness, const char* character) {
  harness.app.controls()->activate(QStringLiteral("selectCharacter"),
                                   QString::fromLatin1(character));
  harness.settle();
  QTest::qWait(900);
  harness.settle();
}

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

TEST(SpareWarming, FirstVisitsAfterWarmingMakeNoSpareDelegateAndShowWhatAFreshWindowShows) {
  TempPreferences warmPreferences;
  FrameHarness warm(warmPreferences.path());
  ASSERT_TRUE(warm.show(kWidth, kHeight));
  ASSERT_NE(warm.app.warmer(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return warm.app.warmer()->finished(); }, 120000));
  EXPECT_GT(rowsHeld(warm.app), rowsInUse(warm.app)) << "the warming made spare rows";
  const MadeRows made(warm.app);

  // Characters of other lengths and kinds of rows (the custom one with its own tile).
  for (const char* character : {"nahida", "eula", "diy", "raiden", "yelan"}) {
    SCOPED_TRACE(character);
    showCharacter(warm, character);
    EXPECT_EQ(made.count(), 0) << "a delegate was made on a first visit";

    // A window that starts with the same build (a switch keeps the gear the character before
    // brought) makes every delegate it shows.
    TempPreferences freshPreferences;
    FrameHarness fresh(freshPreferences.path());
    fresh.app.home()->change([&] {
      fresh.app.home()->state() = warm.app.home()->state();
      fresh.app.home()->textControllers() = warm.app.home()->textControllers();
    });
    showCharacter(fresh, character);
    ASSERT_TRUE(fresh.show(kWidth, kHeight));
    QTest::qWait(900);
    fresh.settle();
    EXPECT_EQ(shownRows(warm.app), shownRows(fresh.app));
    EXPECT_EQ(warm.window->grabWindow(), fresh.window->grabWindow());
  }
}

// The steps of each slice and the delegates made in it: a slice's work is a count of steps, each
// one delegate made or one character's rows noted, whatever the time they take.
TEST(SpareWarming, EachSliceTakesAFixedNumberOfStepsEachADelegateOrACharacter) {
  TempPreferences preferences;
  FrameHarness harness(preferences.path());
  // As FrameHarness::show, with the slices watched from before the first frame.
  harness.window = harness.app.loadMainWindow(harness.engine);
  ASSERT_NE(harness.window, nullptr);
  ASSERT_NE(harness.app.warmer(), nullptr);
  SpareWarmer& warmer = *harness.app.warmer();
  struct Slice {
    int steps = 0;
    int made = 0;
  };
  std::vector<Slice> slices;
  bool inSlice = false;
  QObject watch;
  QObject::connect(&warmer, &SpareWarmer::sliceStarted, &watch, [&] {
    slices.emplace_back();
    inSlice = true;
  });
  QObject::connect(&warmer, &SpareWarmer::sliceEnded, &watch, [&](int steps) {
    slices.back().steps = steps;
    inSlice = false;
  });
  for (const WarmedList& warmed : warmedLists(harness.app))
    QObject::connect(warmed.list, &QAbstractItemModel::rowsInserted, &watch,
                     [&](const QModelIndex&, int first, int last) {
                       // Rows a redraw inserts between slices are not the warming's.
                       if (inSlice) slices.back().made += last - first + 1;
                     });
  harness.window->resize(kWidth, kHeight);
  harness.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(harness.window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return warmer.finished(); }, 120000));
  ASSERT_GE(slices.size(), 2u);

  int steps = 0;
  int made = 0;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(slices[i].made, slices[i].steps);
    // Every slice but the last, which ends when nothing is left, takes the whole count.
    if (i + 1 < slices.size()) {
      EXPECT_EQ(slices[i].steps, SpareWarmer::kStepsPerSlice);
    }
    EXPECT_LE(slices[i].steps, SpareWarmer::kStepsPerSlice);
    steps += slices[i].steps;
    made += slices[i].made;
  }
  EXPECT_GT(made, 0);
  // Each step made one delegate or noted one character's rows.
  EXPECT_EQ(steps, made + static_cast<int>(characterTable.size()));
}

}  // namespace spare_warming_test
}  // namespace lumvarro::testing
