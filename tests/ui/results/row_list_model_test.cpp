// Rows shown through showRows: a row equal to the one in its place is neither converted nor told
// to its delegate; a changed row tells only its changed roles; rows come and go at the end.

#include "ui/results/row_list_model.h"

#include <gtest/gtest.h>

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

TEST_F(ShownRows, ReplacingRowsStillComparesEveryCell) {
  list.replaceRows({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
  list.replaceRows({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 3}});
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
}

}  // namespace
}  // namespace lumvarro::results
