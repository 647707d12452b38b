#pragma once
// A list of rows for QML, each row a list of values by role. Replacing the rows updates the
// delegates in place: a row that differs from the one shown in its place is told, through
// dataChanged, only the roles whose values differ; rows are added or removed at the end, so a bar
// that stays in its place animates its new width instead of being created anew. A list that keeps
// spare rows does not remove its rows past the end: it keeps them, and their delegates, as spares
// (its role "spare" is true, and the delegate hides), and shows them again, told their new values,
// when it grows, so a list whose length goes back and forth (another character's rows and this
// one's again) makes no delegate once it has been as long.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <utility>
#include <vector>

namespace lumvarro::results {

using RoleValues = QVariantList;  // one value per role, in the order of the role names

template <class Row, class... Context>
class RoleTable;

class RowListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Row lists are made by the view models.")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  explicit RowListModel(QList<QByteArray> roleNames, QObject* parent = nullptr);
  // A list of the roles of `table` (role_table.h).
  template <class Row, class... Context>
  explicit RowListModel(const RoleTable<Row, Context...>& table, QObject* parent = nullptr)
      : RowListModel(table.names(), parent) {}

  // The rows shown, spares left out.
  int count() const { return shown_; }
  const RoleValues& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  // The value of the role named `role` in row `index`, for tests and checks.
  QVariant value(int index, const QByteArray& role) const;
  // The values of row `index` by role name, for tests and checks.
  QVariantMap values(int index) const;

  // Replaces the rows with `count` rows, where unchanged(i) tells that row i equals the row shown
  // in its place: such a row is neither made (roles(i)) nor told to its delegate. A row that
  // differs is told the roles whose values differ. Rows past the end are removed, or kept as
  // spares; spares are shown again before rows are inserted.
  void updateRows(int count, const std::function<bool(int)>& unchanged,
                  const std::function<RoleValues(int)>& roles);
  // From now on rows past the end are kept as spares, with the role "spare" (after the list's
  // own), which the delegates read to hide.
  void keepSpareRows();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();

 private:
  // Row `row` takes `fresh`; its delegate is told the roles that differ.
  void setRow(int row, RoleValues fresh, bool wasSpare = false);
  // Tells the delegate of row `row` that `roles` changed: at once, or while rows are told in runs
  // joined with the rows before it that changed the same roles, so that the view takes one
  // dataChanged per run. A drop-down over the list goes over all its items again for each
  // dataChanged it is told (the widest text, the current text and value).
  void tellRow(int row, QList<int> roles);
  // Tells the run gathered, if any.
  void tellRun();
  // While one lives, rows that change in place are told in runs; the last run is told as it goes.
  class TellingInRuns {
   public:
    explicit TellingInRuns(RowListModel& list);
    ~TellingInRuns();
    TellingInRuns(const TellingInRuns&) = delete;
    TellingInRuns& operator=(const TellingInRuns&) = delete;

   private:
    RowListModel& list_;
  };

  // The role "spare" (true for a row kept past the end), in a list that keeps spare rows.
  int spareRole() const { return Qt::UserRole + static_cast<int>(roleNames_.size()); }

  QList<QByteArray> roleNames_;
  std::vector<RoleValues> rows_;  // the rows shown, then the spares
  int shown_ = 0;
  bool keepsSpares_ = false;
  // The rows gathered into one dataChanged while rows are told in runs (none: last is -1).
  struct TellRun {
    int first = -1;
    int last = -1;
    QList<int> roles;
  };
  TellRun run_;
  bool inRuns_ = false;
};

// A list of one role, `modelData` (as a delegate of a plain list reads its entry), holding each
// value of `values`: a delegate takes a new value in place, told only when the value in its
// place differs.
inline const QList<QByteArray> kEntryRoles{"modelData"};
void showEntries(RowListModel& list, const QVariantList& values);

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

}  // namespace lumvarro::results
