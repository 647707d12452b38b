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

// A row given the cells that changed alone shows and tells what it would given the whole row,
// held or not: the same roles told at each step, the same values kept back and shown.
TEST_F(HeldRows, ChangedCellsAloneAreToldAsTheWholeRowWouldBe) {
  RowListModel byCells{{"text", "figure"}};
  byCells.letChangesWait([](int column, const QVariant&, const QVariant&) { return column == 1; });
  byCells.keepSpareRows();
  byCells.replaceRows({list.row(0), list.row(1), list.row(2)});
  struct Step {
    const char* what;
    std::vector<RoleValues> rows;
    int hold = -1;     // the row held before the step
    int release = -1;  // the row shown again after it
  };
  const auto rowsOf = [](const char* a, int x, const char* b, int y, const char* c, int z) {
    return std::vector<RoleValues>{roleValues(QString::fromLatin1(a), x),
                                   roleValues(QString::fromLatin1(b), y),
                                   roleValues(QString::fromLatin1(c), z)};
  };
  const Step steps[] = {
      {"figures, one row held", rowsOf("a", 10, "b", 20, "c", 30), 1},
      {"a text of the held row", rowsOf("a", 10, "B", 21, "c", 30)},
      {"its figure back where it was shown", rowsOf("a", 10, "B", 2, "c", 30)},
      {"a figure again, then shown", rowsOf("a", 11, "B", 22, "c", 30), -1, 1},
      {"texts and figures", rowsOf("x", 12, "y", 23, "z", 31)},
  };
  std::vector<RoleValues> shown{list.row(0), list.row(1), list.row(2)};
  for (const Step& step : steps) {
    if (step.hold >= 0) {
      list.holdRow(step.hold, true);
      byCells.holdRow(step.hold, true);
    }
    QSignalSpy wholeTold(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy cellsTold(&byCells, &QAbstractItemModel::dataChanged);
    list.replaceRows(step.rows);
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    byCells.updateRows(
        static_cast<int>(step.rows.size()), [&](int i) { return shown[at(i)] == step.rows[at(i)]; },
        [&](int i) { return step.rows[at(i)]; },
        [&](int i) {
          RowListModel::CellChanges changes;
          for (int column = 0; column < 2; ++column)
            if (shown[at(i)].at(column) != step.rows[at(i)].at(column))
              changes.append({column, step.rows[at(i)].at(column)});
          return std::optional(changes);
        });
    shown = step.rows;
    if (step.release >= 0) {
      list.holdRow(step.release, false);
      byCells.holdRow(step.release, false);
    }
    EXPECT_EQ(told(cellsTold), told(wholeTold)) << step.what;
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(byCells.values(row), list.values(row)) << step.what << " row " << row;
      EXPECT_EQ(byCells.isHeld(row), list.isHeld(row)) << step.what << " row " << row;
    }
  }
}

}  // namespace
}  // namespace lumvarro::results
