// Rows shown through showRows: a row equal to the one in its place is neither converted nor told
// to its delegate; a changed row tells only its changed roles; rows come and go at the end.

#include "ui/results/row_list_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "ui/results/legend_cells.h"

namespace lumvarro::results {
namespace {

struct Line {
  QString text;
  int value = 0;

  bool operator==(const Line&) const = default;
};

int conversions = 0;

RoleValues toRoles(const Line& line) {
  ++conversions;
  return {line.text, line.value};
}

// Aligns a list with new lines as an options tile does: a line's first letter is its kind, and a
// delegate (or a spare) takes only a line of its kind. Checks that the rows in use show the lines.
class LinesByKind {
 public:
  explicit LinesByKind(RowListModel& list) : list_(list) {}

  void align(const std::vector<Line>& fresh) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    list_.alignRows(
        static_cast<int>(fresh.size()),
        [&](int shown, int now) { return was_[at(shown)].text[0] == fresh[at(now)].text[0]; },
        [&](int shown, int now) { return was_[at(shown)] == fresh[at(now)]; },
        [&](int now) { return toRoles(fresh[at(now)]); },
        [&](const RoleValues& kept, int now) {
          return kept.value(0).toString()[0] == fresh[at(now)].text[0];
        });
    was_ = fresh;
    for (int i = 0; i < list_.count(); ++i)
      EXPECT_EQ(list_.row(i), toRoles(fresh[at(i)])) << "row " << i;
  }

 private:
  RowListModel& list_;
  std::vector<Line> was_;
};

class ShownRows : public ::testing::Test {
 protected:
  void show(const std::vector<Line>& fresh) {
    conversions = 0;
    showRows(list, shown, fresh);
    shown = fresh;
  }

  RowListModel list{{"text", "value"}};
  std::vector<Line> shown;
};

TEST_F(ShownRows, UnchangedRowsAreNeitherConvertedNorTold) {
  show({{"a", 1}, {"b", 2}, {"c", 3}});
  EXPECT_EQ(conversions, 3);
  ASSERT_EQ(list.count(), 3);

  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
  show({{"a", 1}, {"b", 2}, {"c", 3}});
  EXPECT_EQ(conversions, 0);
  EXPECT_EQ(changed.count(), 0);

  show({{"a", 1}, {"b", 5}, {"c", 3}});
  EXPECT_EQ(conversions, 1);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::UserRole + 1});
  EXPECT_EQ(list.value(1, "value").toInt(), 5);
}

TEST_F(ShownRows, RowsAreAddedAndRemovedAtTheEnd) {
  show({{"a", 1}});
  QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
  show({{"a", 1}, {"b", 2}, {"c", 3}});
  EXPECT_EQ(conversions, 2);
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(list.value(2, "text").toString(), "c");

  show({{"z", 1}});
  EXPECT_EQ(removed.count(), 1);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.value(0, "text").toString(), "z");
}

// A list that keeps spare rows lends the rows it loses to the view as hidden spares and fills
// them first when it grows: no delegate is destroyed or made until it outgrows them.
TEST_F(ShownRows, SpareRowsKeepTheirDelegatesForTheNextRows) {
  list.keepSpareRows();
  const int spare = Qt::UserRole + 2;
  ASSERT_EQ(list.roleNames().value(spare), "spare");
  show({{"a", 1}, {"b", 2}, {"c", 3}});
  QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

  show({{"a", 1}});
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.rowCount(), 3);
  ASSERT_EQ(changed.count(), 1);  // rows 1 and 2 told only that they are spare now
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{spare});
  EXPECT_TRUE(list.data(list.index(2), spare).toBool());
  EXPECT_EQ(list.data(list.index(2), Qt::UserRole).toString(), "c");  // as it was last shown
  EXPECT_FALSE(list.data(list.index(0), spare).toBool());

  changed.clear();
  show({{"a", 1}, {"b", 7}, {"c", 3}, {"d", 4}});
  EXPECT_EQ(list.count(), 4);
  EXPECT_EQ(list.rowCount(), 4);
  ASSERT_EQ(changed.count(), 2);  // each spare back in use with the roles that differ
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), (QList<int>{spare, Qt::UserRole + 1}));
  EXPECT_EQ(changed.at(1).at(2).value<QList<int>>(), QList<int>{spare});
  EXPECT_EQ(list.value(1, "value").toInt(), 7);
  EXPECT_FALSE(list.data(list.index(2), spare).toBool());
  EXPECT_EQ(inserted.count(), 1);  // only the row beyond the spares is made
  EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
  EXPECT_EQ(removed.count(), 0);
}

TEST_F(ShownRows, ReplacingRowsStillComparesEveryCell) {
  list.replaceRows({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
  list.replaceRows({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 3}});
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
}

// Rows aligned by kind (here: a delegate takes only a row of its own text): the most delegates
// are kept in order and told only what differs, the rest go and come where they stand.
TEST_F(ShownRows, AlignedRowsKeepTheMostDelegatesOfTheirKind) {
  struct Case {
    std::vector<Line> shown, fresh;
    int changed, removed, inserted;
  };
  const Case cases[] = {
      {{{"a", 1}, {"b", 2}, {"c", 3}}, {{"a", 7}, {"x", 2}, {"c", 3}}, 1, 1, 1},
      {{{"a", 1}, {"b", 2}, {"c", 3}}, {{"a", 1}, {"z", 0}, {"b", 2}, {"c", 4}}, 1, 0, 1},
      {{{"h", 1}, {"a", 1}, {"b", 2}, {"c", 3}}, {{"b", 5}, {"c", 3}}, 1, 1, 0},
      {{}, {{"a", 1}, {"b", 2}}, 0, 0, 1},
      {{{"a", 1}, {"b", 2}}, {}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    RowListModel aligned{{"text", "value"}};
    aligned.replaceRows(toRoleRows(c.shown));
    QSignalSpy changed(&aligned, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&aligned, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&aligned, &QAbstractItemModel::rowsInserted);
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    aligned.alignRows(
        static_cast<int>(c.fresh.size()),
        [&](int was, int now) { return c.shown[at(was)].text == c.fresh[at(now)].text; },
        [&](int was, int now) { return c.shown[at(was)] == c.fresh[at(now)]; },
        [&](int now) { return toRoles(c.fresh[at(now)]); });

    EXPECT_EQ(changed.count(), c.changed);
    EXPECT_EQ(removed.count(), c.removed);
    EXPECT_EQ(inserted.count(), c.inserted);
    ASSERT_EQ(aligned.count(), static_cast<int>(c.fresh.size()));
    for (int i = 0; i < aligned.count(); ++i)
      EXPECT_EQ(aligned.row(i), toRoles(c.fresh[at(i)])) << "row " << i;
  }
}

// Aligned rows where spare rows are kept (kinds by first letter: c chips, s sliders, f fields,
// which are never kept): the shown rows no new row takes go to the spares, after the rows in use,
// and a spare of the right kind is moved into place for a new row before any delegate is made;
// views see a consistent model throughout.
TEST_F(ShownRows, AlignedRowsLendTheirLeftoversToTheSparesAndTakeThemBack) {
  RowListModel aligned{{"text", "value"}};
  aligned.keepSpareRows([](const RoleValues& row) { return row.value(0).toString()[0] != 'f'; });
  QAbstractItemModelTester tester(&aligned,
                                  QAbstractItemModelTester::FailureReportingMode::Warning);
  const int spare = aligned.roleNames().key("spare");
  LinesByKind lines{aligned};
  const auto align = [&lines](const std::vector<Line>& fresh) { lines.align(fresh); };
  align({{"c1", 1}, {"s1", 2}, {"f1", 0}, {"c2", 3}});
  QSignalSpy removed(&aligned, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&aligned, &QAbstractItemModel::rowsInserted);
  QSignalSpy moved(&aligned, &QAbstractItemModel::rowsMoved);

  align({{"s1", 5}});
  EXPECT_EQ(aligned.count(), 1);
  ASSERT_EQ(aligned.rowCount(), 3);  // the field is gone, both chips are spares
  EXPECT_EQ(removed.count(), 1);
  EXPECT_FALSE(aligned.data(aligned.index(0), spare).toBool());
  EXPECT_TRUE(aligned.data(aligned.index(1), spare).toBool());
  EXPECT_TRUE(aligned.data(aligned.index(2), spare).toBool());

  // The chip before the slider takes a spare moved up into its place, the next one the other
  // spare; only the last chip is made.
  removed.clear();
  moved.clear();
  align({{"c3", 1}, {"s1", 5}, {"c4", 1}, {"c5", 1}});
  EXPECT_EQ(aligned.count(), 4);
  EXPECT_EQ(aligned.rowCount(), 4);
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(removed.count(), 0);

  // Rows of ever new kinds leave at most kMostAlignedSpares spares, the newest: the kinds seen
  // last are taken back without a delegate being made.
  for (char kind = 'g'; kind < 'g' + 2 * RowListModel::kMostAlignedSpares; ++kind)
    align({{QString(QChar(kind)) + "1", 1}});
  EXPECT_EQ(aligned.count(), 1);
  EXPECT_EQ(aligned.rowCount(), 1 + RowListModel::kMostAlignedSpares);
  inserted.clear();
  align({{QString(QChar('g' + 2 * RowListModel::kMostAlignedSpares - 2)) + "2", 1}});
  EXPECT_EQ(inserted.count(), 0);
  align({{"g2", 1}});
  EXPECT_EQ(inserted.count(), 1);
}

// Rows shown through cells: each row's cells show its values wherever the row goes (to the spares
// and back, moved into another place), the cells stay with the row their delegate shows, and a
// changed value is told through its own signal, not through the list.
TEST_F(ShownRows, CellsFollowTheirRowsThroughAlignmentsAndSpares) {
  RowListModel aligned{{"firstText", "secondText"}};
  aligned.keepSpareRows([](const RoleValues& row) { return row.value(0).toString()[0] != 'f'; });
  aligned.showThroughCells([] { return new LegendCells; });
  const int cellsRole = aligned.roleNames().key("cells");
  LinesByKind lines{aligned};
  const auto align = [&](const std::vector<Line>& fresh, const char* step) {
    lines.align(fresh);
    for (int i = 0; i < aligned.rowCount(); ++i) {
      RowCells* cells = aligned.cells(i);
      ASSERT_NE(cells, nullptr) << step << " row " << i;
      EXPECT_EQ(aligned.data(aligned.index(i), cellsRole).value<QObject*>(), cells);
      EXPECT_EQ(cells->property("firstText").toString(), aligned.row(i).value(0).toString())
          << step << " row " << i;
      EXPECT_EQ(cells->property("secondText").toString(), aligned.row(i).value(1).toString())
          << step << " row " << i;
    }
  };
  align({{"c1", 1}, {"s1", 2}, {"f1", 0}, {"c2", 3}}, "first");
  RowCells* slider = aligned.cells(1);
  align({{"s1", 5}}, "to the spares");
  EXPECT_EQ(aligned.cells(0), slider);
  align({{"c3", 1}, {"s1", 5}, {"c4", 1}, {"c5", 1}}, "back from the spares");
  EXPECT_EQ(aligned.cells(1), slider);

  QSignalSpy listTold(&aligned, &QAbstractItemModel::dataChanged);
  auto* legend = qobject_cast<LegendCells*>(slider);
  ASSERT_NE(legend, nullptr);
  QSignalSpy firstTold(legend, &LegendCells::firstTextChanged);
  QSignalSpy secondTold(legend, &LegendCells::secondTextChanged);
  align({{"c3", 1}, {"s1", 6}, {"c4", 1}, {"c5", 1}}, "a new value");
  EXPECT_EQ(listTold.count(), 0);
  EXPECT_EQ(firstTold.count(), 0);
  EXPECT_EQ(secondTold.count(), 1);
}

// Rows that change in place are told in runs: consecutive rows whose changed roles are the same
// take one dataChanged over them all (a drop-down over the list goes over its items once per
// signal); a row with other changes, or one left as it was, starts a new run.
TEST_F(ShownRows, ConsecutiveRowsWithTheSameChangesAreToldInOneRun) {
  struct Told {
    int first, last;
    QList<int> roles;

    bool operator==(const Told&) const = default;
  };
  const int text = Qt::UserRole;
  const int value = Qt::UserRole + 1;
  struct Case {
    std::vector<Line> fresh;
    std::vector<Told> told;
  };
  const std::vector<Line> start{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
  const Case cases[] = {
      {{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}}, {{0, 4, {text}}}},
      {{{"A", 1}, {"B", 2}, {"c", 3}, {"D", 4}, {"E", 5}}, {{0, 1, {text}}, {3, 4, {text}}}},
      {{{"A", 1}, {"B", 7}, {"C", 3}, {"d", 4}, {"e", 6}},
       {{0, 0, {text}}, {1, 1, {text, value}}, {2, 2, {text}}, {4, 4, {value}}}},
      {{{"a", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"f", 6}}, {{1, 4, {text}}}},
  };
  for (const Case& c : cases) {
    show(start);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    show(c.fresh);
    std::vector<Told> told;
    for (const QList<QVariant>& signal : changed)
      told.push_back({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row(),
                      signal.at(2).value<QList<int>>()});
    EXPECT_EQ(told, c.told) << "fresh rows " << c.fresh.size();
    for (int i = 0; i < list.count(); ++i)
      EXPECT_EQ(list.row(i), toRoles(c.fresh[static_cast<std::size_t>(i)])) << "row " << i;
  }
}

}  // namespace
}  // namespace lumvarro::results
