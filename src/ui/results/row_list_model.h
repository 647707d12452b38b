#pragma once
// A list of rows for QML, each row a list of values by role. Replacing the rows updates the
// delegates in place (dataChanged for the cells that changed, rows added or removed at the end),
// so a bar that stays in its place animates its new width instead of being created anew.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/results/row_cells.h"

namespace lumvarro::results {

class RowListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Row lists are made by the view models.")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  explicit RowListModel(QList<QByteArray> roleNames, QObject* parent = nullptr);

  int count() const { return inUse_; }
  const RoleValues& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  // The value of the role named `role` in row `index`, for tests and checks.
  QVariant value(int index, const QByteArray& role) const;
  // The values of row `index` by role name, for tests and checks.
  QVariantMap values(int index) const;

  // Rows taken off the end from now on stay with the view as spare rows: each keeps its delegate,
  // which hides while its role "spare" is true, and the next rows the list gains show in them. A
  // list whose length changes with the character keeps its delegates this way instead of
  // destroying and making them again. count() and row() see only the rows in use. Where `keeps`
  // is given, an aligned row it does not keep (one no spareTakes would take back) is removed.
  void keepSpareRows(std::function<bool(const RoleValues&)> keeps = {});

  // Each row from now on also shows through an object of its own (`makeCells`, made once per
  // row and kept for the next row made where one goes), which the role "cells" gives: a change of
  // a value that object has a property of the role's name for is told through the property's
  // notify signal alone; the list's dataChanged tells only the other roles. Call it before the
  // list has rows.
  void showThroughCells(std::function<RowCells*()> makeCells);
  // The object row `index` shows through, for tests and checks; null without showThroughCells.
  RowCells* cells(int index) const;
  static constexpr int kMostAlignedSpares = 8;

  // Which changes of a row whose delegate is out of view may wait until it is shown again: those
  // of a role in `column` from `shown` to `fresh` for which mayWait is true (a change that leaves
  // the delegate's size as it is, so nothing else moves while it waits). Without it, every change
  // is told at once.
  using MayWait = std::function<bool(int column, const QVariant& shown, const QVariant& fresh)>;
  void letChangesWait(MayWait mayWait) { mayWait_ = std::move(mayWait); }
  // Row `row`'s delegate lies out of view (`held`) or is shown again. While held, the changes
  // mayWait allows are kept back: row() and data() give the values the delegate shows; as it is
  // shown again, it is told what it missed. A held row keeps its hold as it moves.
  void holdRow(int row, bool held);
  // Whether row `row` is held, for tests and checks.
  bool isHeld(int row) const;

  void replaceRows(std::vector<RoleValues> rows);
  // Replaces the rows with `count` rows, where unchanged(i) tells that row i equals the row shown
  // in its place: such a row is neither made (roles(i)) nor told to its delegate.
  void updateRows(int count, const std::function<bool(int)>& unchanged,
                  const std::function<RoleValues(int)>& roles);
  // Some cells of a row, each by its column with its new value.
  using CellChanges = QVarLengthArray<std::pair<int, QVariant>, 8>;
  // As updateRows, but a changed row that stays in its place takes changes(i) where it gives
  // them, the cells that may differ from those the row shows, and keeps its other cells: no value
  // of a cell that stands is made or compared. roles(i) makes the rest.
  void updateRows(int count, const std::function<bool(int)>& unchanged,
                  const std::function<RoleValues(int)>& roles,
                  const std::function<std::optional<CellChanges>(int)>& changes);
  // Replaces the rows with `count` rows whose delegates cannot take every row (another kind of
  // control): takes(shown, row) tells whether the delegate of shown row `shown` can show new row
  // `row`. The most delegates are kept, in order, each told only the roles that differ (none when
  // unchanged(shown, row)); the shown rows they cannot take are removed and the new rows left over
  // inserted, so a delegate is made with its own row's values from the start. Where spare rows
  // are kept, the shown rows no new row takes go to the spares, and a new row left over is shown
  // in a spare whose delegate can show it (spareTakes(its values, row)), moved into its place,
  // before any delegate is made; at most kMostAlignedSpares spares stay, the newest. Where
  // changes(shown, row) gives them, a changed row kept in place takes those cells alone, as in
  // updateRows.
  void alignRows(int count, const std::function<bool(int, int)>& takes,
                 const std::function<bool(int, int)>& unchanged,
                 const std::function<RoleValues(int)>& roles,
                 const std::function<bool(const RoleValues&, int)>& spareTakes = {},
                 const std::function<std::optional<CellChanges>(int, int)>& changes = {});

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();

 private:
  // Row `row` takes `fresh`; its delegate is told the roles that differ, with `alsoChanged`.
  void setRow(int row, RoleValues fresh, QList<int> alsoChanged = {});
  // Row `row` takes the cells of `changes`, as setRow would take the row they make.
  void changeCells(int row, CellChanges changes);
  // The value in `column` of `row`, an empty value past its end.
  static const QVariant& cell(const RoleValues& row, int column);
  // Sets the row count to `wanted`, by removing rows or inserting roles(i) at the end, or where
  // spare rows are kept by lending rows to the spares and taking them back.
  void resizeRows(int wanted, const std::function<RoleValues(int)>& roles);
  // The shown rows [from, from + n) no new row takes: to the spares, or removed.
  void retireRows(int from, int n);
  // The first spare whose delegate can show new row `now`, or -1.
  int findSpare(int now, const std::function<bool(const RoleValues&, int)>& spareTakes) const;
  // Moves such a spare to `at` and shows row `now` in it; false where there is none.
  bool takeSpare(int at, int now, const std::function<RoleValues(int)>& roles,
                 const std::function<bool(const RoleValues&, int)>& spareTakes);
  // Moves row `from`, in use, to the end of the view's rows, a spare.
  void moveToSpares(int from);
  int spareRole() const { return Qt::UserRole + static_cast<int>(roleNames_.size()); }
  int cellsRole() const { return spareRole() + 1; }
  // The rows are changed through these alone, which keep the rows' objects (cells_) beside them.
  void insertRow(int at, RoleValues values);
  void eraseRows(int from, int n);
  void rotateRows(int first, int middle, int last);
  // Tells the delegate of row `row` that `roles` changed: at once, or while rows are told in runs
  // (TellingInRuns) joined with the rows before it that changed the same roles, so that the view
  // takes one dataChanged per run. A drop-down over the list goes over all its items again for
  // each dataChanged it is told (the widest text, the current text and value).
  void tellRow(int row, QList<int> roles);
  // Tells the run gathered, if any.
  void tellRun();
  // While one lives, rows that change in place are told in runs; the last run is told as it goes.
  // Only changes in place are gathered: rows added, removed or moved are told at once.
  class TellingInRuns {
   public:
    explicit TellingInRuns(RowListModel& list);
    ~TellingInRuns();
    TellingInRuns(const TellingInRuns&) = delete;
    TellingInRuns& operator=(const TellingInRuns&) = delete;

   private:
    RowListModel& list_;
  };
  // Gives row `row`'s object its values and emits the signals of `changed` roles it has; returns
  // the roles left for dataChanged.
  QList<int> tellCells(int row, QList<int> changed);
  // The spares beyond kMostAlignedSpares go, the oldest first.
  void dropExtraSpares();

  // A held row (holdRow) and, where some of its changes wait, the values it is to show and the
  // columns whose changes wait (a bit per column).
  struct HeldRow {
    QPersistentModelIndex at;
    RoleValues fresh;
    quint64 waiting = 0;
  };
  // Whether the columns of a held row that wait fit HeldRow::waiting.
  bool waitingFits() const { return roleNames_.size() <= 64; }
  // Held row `row` takes the cells of `changes`, each compared with the value it shows and with
  // the value that waits, the others left as they stand.
  void changeHeldCells(int row, HeldRow& held, CellChanges changes);
  // The held row at `row`, or null; forgets the holds of rows removed.
  HeldRow* heldAt(int row);

  QList<QByteArray> roleNames_;
  // The rows in use, then the spare rows, as their delegates show them.
  std::vector<RoleValues> rows_;
  // With showThroughCells: each row's object, the objects of rows that went (for the next rows
  // made), per column the notify signal of its property (none where there is none) and per
  // property of the objects the column it reads.
  std::function<RowCells*()> makeCells_;
  std::vector<RowCells*> cells_;
  std::vector<RowCells*> freeCells_;
  struct CellSignal {
    const QMetaObject* type = nullptr;  // the class that declares it
    int signal = -1;                    // among that class's signals
  };
  QList<CellSignal> notifies_;
  QList<int> cellColumns_;
  int inUse_ = 0;
  bool keepsSpares_ = false;
  std::function<bool(const RoleValues&)> keepsSpare_;
  MayWait mayWait_;
  std::vector<HeldRow> held_;
  // The rows gathered into one dataChanged while rows are told in runs (none: last is -1).
  struct TellRun {
    int first = -1;
    int last = -1;
    QList<int> roles;
  };
  TellRun run_;
  bool inRuns_ = false;
};

// The role values of one row, each made in its place in the list (a braced list would copy each).
template <class... Value>
RoleValues roleValues(Value&&... values) {
  RoleValues row;
  row.reserve(static_cast<qsizetype>(sizeof...(Value)));
  (row.emplaceBack(std::forward<Value>(values)), ...);
  return row;
}

// A list of one role, `modelData` (as a delegate of a plain list reads its entry), holding each
// value of `values`: a delegate takes a new value in place, told only when the value in its
// place differs.
inline const QList<QByteArray> kEntryRoles{"modelData"};
void showEntries(RowListModel& list, const QVariantList& values);

// The role values of each row of a list of row structs that have a toRoles overload.
template <class Row, class... Extra>
std::vector<RoleValues> toRoleRows(const std::vector<Row>& rows, const Extra&... extra) {
  std::vector<RoleValues> values;
  values.reserve(rows.size());
  for (const Row& row : rows) values.push_back(toRoles(row, extra...));
  return values;
}

// Whether row i of `fresh` equals the row of `shown` in its place.
template <class Row>
auto sameInPlace(const std::vector<Row>& shown, const std::vector<Row>& fresh) {
  return [&shown, &fresh](int i) {
    const auto at = static_cast<std::size_t>(i);
    return at < shown.size() && shown[at] == fresh[at];
  };
}

// Shows `fresh` in a list that shows `shown` now (both row structs with a toRoles overload and
// ==): only the rows that differ from the row in their place are converted and told to QML. The
// `extra` arguments go to toRoles; the rows shown must have been converted with the same ones.
template <class Row, class... Extra>
void showRows(RowListModel& list, const std::vector<Row>& shown, const std::vector<Row>& fresh,
              const Extra&... extra) {
  list.updateRows(static_cast<int>(fresh.size()), sameInPlace(shown, fresh),
                  [&](int i) { return toRoles(fresh[static_cast<std::size_t>(i)], extra...); });
}

// Shows `fresh` as showRows does, where changesOf(shown row, fresh row, extra...) gives the cells
// of a fresh row that may differ from those of the row shown in its place (at least all that
// do): a changed row that stays is given those alone.
template <class Row, class... Extra>
void showChangedRows(RowListModel& list, const std::vector<Row>& shown,
                     const std::vector<Row>& fresh,
                     RowListModel::CellChanges (*changesOf)(const Row&, const Row&,
                                                            const Extra&...),
                     const Extra&... extra) {
  list.updateRows(
      static_cast<int>(fresh.size()), sameInPlace(shown, fresh),
      [&](int i) { return toRoles(fresh[static_cast<std::size_t>(i)], extra...); },
      [&](int i) -> std::optional<RowListModel::CellChanges> {
        const auto at = static_cast<std::size_t>(i);
        if (at >= shown.size()) return std::nullopt;
        return changesOf(shown[at], fresh[at], extra...);
      });
}

}  // namespace lumvarro::results
