// Rows shown through showRows: a row equal to the one in its place is neither converted nor told
// to its delegate; a changed row tells only its changed roles; rows come and go at the end, or
// stay there as spares in a list that keeps them.

#include "ui/results/row_list_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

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

// A list that keeps spare rows removes none: rows past the end turn into spares, told of their
// role "spare" alone, and a longer list shows them again, told their new values; only rows past
// every spare are inserted.
TEST_F(ShownRows, RowsPastTheEndAreKeptAsSparesAndShownAgain) {
  list.keepSpareRows();
  QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
  const int spareRole = list.roleNames().key("spare");
  ASSERT_GT(spareRole, 0);
  show({{"a", 1}, {"b", 2}, {"c", 3}});
  QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

  show({{"a", 1}});
  EXPECT_EQ(removed.count(), 0);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{spareRole});
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.rowCount(), 3);
  EXPECT_FALSE(list.data(list.index(0), spareRole).toBool());
  EXPECT_TRUE(list.data(list.index(2), spareRole).toBool());

  changed.clear();
  show({{"a", 1}, {"b", 2}, {"x", 3}, {"d", 4}});
  EXPECT_EQ(removed.count(), 0);
  ASSERT_EQ(inserted.count(), 1);  // d alone
  EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
  EXPECT_EQ(conversions, 3);  // b, x and d
  // b takes its place again as it was, told it is shown; x is told its new text too.
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{spareRole});
  EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 2);
  EXPECT_TRUE(changed.at(1).at(2).value<QList<int>>().contains(spareRole));
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.rowCount(), 4);
  for (int i = 0; i < list.count(); ++i) {
    EXPECT_EQ(list.row(i), toRoles(shown[std::size_t(i)]));
    EXPECT_FALSE(list.data(list.index(i), spareRole).toBool());
  }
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
