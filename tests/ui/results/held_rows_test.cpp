// Rows whose delegates lie out of view keep back the changes that may wait, and tell them as they
// are shown again; every other change is told at once, and a hold follows its row as it moves.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "ui/results/row_list_model.h"

namespace lumvarro::results {
namespace {

// A list of a text, which may change the delegate's size, and a figure, whose changes may wait.
class HeldRows : public ::testing::Test {
 protected:
  HeldRows() {
    list.letChangesWait([](int column, const QVariant&, const QVariant&) { return column == 1; });
    list.keepSpareRows();
    list.replaceRows({roleValues(QStringLiteral("a"), 1), roleValues(QStringLiteral("b"), 2),
                      roleValues(QStringLiteral("c"), 3)});
  }

  // The rows of each dataChanged told since the spy started, with the roles told.
  static QList<std::pair<int, QList<int>>> told(const QSignalSpy& spy) {
    QList<std::pair<int, QList<int>>> rows;
    for (const QList<QVariant>& signal : spy)
      rows.append({signal.at(0).toModelIndex().row(), signal.at(2).value<QList<int>>()});
    return rows;
  }

  RowListModel list{{"text", "figure"}};
  QAbstractItemModelTester tester{&list};
  static constexpr int kText = Qt::UserRole;
  static constexpr int kFigure = Qt::UserRole + 1;
};

TEST_F(HeldRows, KeepBackTheChangesThatMayWaitUntilShownAgain) {
  list.holdRow(1, true);
  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
  list.replaceRows({roleValues(QStringLiteral("a"), 10), roleValues(QStringLiteral("b"), 20),
                    roleValues(QStringLiteral("c"), 30)});
  // The held row's figure waits: its delegate and data() still show the old one.
  EXPECT_EQ(told(changed), (QList<std::pair<int, QList<int>>>{{0, {kFigure}}, {2, {kFigure}}}));
  EXPECT_EQ(list.value(1, "figure"), QVariant(2));
  EXPECT_EQ(list.data(list.index(1), kFigure), QVariant(2));

  // A change of its text is told at once, the figure still waiting with its latest value.
  changed.clear();
  list.replaceRows({roleValues(QStringLiteral("a"), 10), roleValues(QStringLiteral("B"), 21),
                    roleValues(QStringLiteral("c"), 30)});
  EXPECT_EQ(told(changed), (QList<std::pair<int, QList<int>>>{{1, {kText}}}));
  EXPECT_EQ(list.values(1), (QVariantMap{{QStringLiteral("text"), QStringLiteral("B")},
                                         {QStringLiteral("figure"), 2}}));

  // Shown again, the row is told what it missed.
  changed.clear();
  list.holdRow(1, false);
  EXPECT_EQ(told(changed), (QList<std::pair<int, QList<int>>>{{1, {kFigure}}}));
  EXPECT_EQ(list.value(1, "figure"), QVariant(21));
  EXPECT_FALSE(list.isHeld(1));
}

TEST_F(HeldRows, AFigureBackWhereItWasTellsNothing) {
  list.holdRow(2, true);
  list.replaceRows({roleValues(QStringLiteral("a"), 1), roleValues(QStringLiteral("b"), 2),
                    roleValues(QStringLiteral("c"), 31)});
  list.replaceRows({roleValues(QStringLiteral("a"), 1), roleValues(QStringLiteral("b"), 2),
                    roleValues(QStringLiteral("c"), 3)});
  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
  list.holdRow(2, false);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(HeldRows, AHoldFollowsItsRowAsItMoves) {
  list.holdRow(2, true);
  // The first row goes to the spares: the held row moves up to 1.
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  const std::vector<RoleValues> was{list.row(0), list.row(1), list.row(2)};
  const std::vector<RoleValues> fresh{roleValues(QStringLiteral("b"), 2),
                                      roleValues(QStringLiteral("c"), 33)};
  list.alignRows(
      2, [&](int shown, int now) { return was[at(shown)].at(0) == fresh[at(now)].at(0); },
      [&](int shown, int now) { return was[at(shown)] == fresh[at(now)]; },
      [&](int now) { return fresh[at(now)]; });
  ASSERT_EQ(list.count(), 2);
  EXPECT_TRUE(list.isHeld(1));
  EXPECT_FALSE(list.isHeld(2));
  EXPECT_EQ(list.value(1, "figure"), QVariant(3));

  QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
  list.holdRow(1, false);
  EXPECT_EQ(told(changed), (QList<std::pair<int, QList<int>>>{{1, {kFigure}}}));
  EXPECT_EQ(list.value(1, "figure"), QVariant(33));
}

TEST_F(HeldRows, AListWithoutWaitingChangesHoldsNothing) {
  RowListModel plain{{"text", "figure"}};
  plain.replaceRows({roleValues(QStringLiteral("a"), 1)});
  plain.holdRow(0, true);
  EXPECT_FALSE(plain.isHeld(0));
  QSignalSpy changed(&plain, &QAbstractItemModel::dataChanged);
  plain.replaceRows({roleValues(QStringLiteral("a"), 2)});
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace lumvarro::results
