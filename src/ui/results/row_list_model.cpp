#include "ui/results/row_list_model.h"

#include <QColor>
#include <algorithm>
#include <utility>

namespace lumvarro::results {
namespace row_list_model {

// The value of a cell past a row's end.
const QVariant kNoCell;

// The value in `column` of `row`, an empty value past its end.
const QVariant& cell(const RoleValues& row, int column) {
  return column < row.size() ? row.at(column) : kNoCell;
}

// Whether two cells of type T hold the same value.
template <class T>
bool sameValue(const QVariant& shown, const QVariant& fresh) {
  return *static_cast<const T*>(shown.constData()) == *static_cast<const T*>(fresh.constData());
}

// Whether two cells hold the same value. The types rows are made of are compared straight:
// QVariant's own comparison looks the type's comparison up through its meta type for each cell.
bool sameCell(const QVariant& shown, const QVariant& fresh) {
  const int type = shown.typeId();
  if (type != fresh.typeId()) return shown == fresh;
  switch (type) {
    case QMetaType::QString:
      return sameValue<QString>(shown, fresh);
    case QMetaType::Double:
      return sameValue<double>(shown, fresh);
    case QMetaType::Bool:
      return sameValue<bool>(shown, fresh);
    case QMetaType::Int:
      return sameValue<int>(shown, fresh);
    case QMetaType::QColor:
      return sameValue<QColor>(shown, fresh);
    default:
      return shown == fresh;
  }
}

}  // namespace row_list_model

RowListModel::RowListModel(QList<QByteArray> roleNames, QObject* parent)
    : QAbstractListModel(parent), roleNames_(std::move(roleNames)) {}

QVariant RowListModel::value(int index, const QByteArray& role) const {
  const auto column = roleNames_.indexOf(role);
  if (index < 0 || index >= count() || column < 0) return {};
  return row(index).value(column);
}

QVariantMap RowListModel::values(int index) const {
  QVariantMap byName;
  if (index < 0 || index >= count()) return byName;
  for (int column = 0; column < roleNames_.size(); ++column)
    byName.insert(QString::fromLatin1(roleNames_.at(column)), row(index).value(column));
  return byName;
}

void RowListModel::keepSpareRows() {
  keepsSpares_ = true;
}

void RowListModel::updateRows(int wanted, const std::function<bool(int)>& unchanged,
                              const std::function<RoleValues(int)>& roles) {
  const int had = count();
  const int kept = std::min(had, wanted);
  const int total = static_cast<int>(rows_.size());
  {
    const TellingInRuns runs(*this);
    for (int i = 0; i < kept; ++i)
      if (!unchanged(i)) setRow(i, roles(i));
    // Spares shown again take their new rows in place, and are told they are no longer spare.
    shown_ = std::max(had, std::min(wanted, total));
    for (int i = had; i < shown_; ++i) setRow(i, roles(i), true);
    // Rows past the end that the list keeps turn into spares, told of that alone.
    if (keepsSpares_ && wanted < had) {
      shown_ = wanted;
      for (int i = wanted; i < had; ++i) tellRow(i, {spareRole()});
    }
  }
  if (shown_ > wanted) {
    beginRemoveRows({}, wanted, static_cast<int>(rows_.size()) - 1);
    rows_.erase(rows_.begin() + wanted, rows_.end());
    shown_ = wanted;
    endRemoveRows();
  } else if (wanted > shown_) {
    beginInsertRows({}, shown_, wanted - 1);
    for (int i = shown_; i < wanted; ++i) rows_.push_back(roles(i));
    shown_ = wanted;
    endInsertRows();
  }
  if (wanted != had) Q_EMIT countChanged();
}

void RowListModel::setRow(int row, RoleValues fresh, bool wasSpare) {
  using row_list_model::cell;
  QList<int> changedRoles;
  if (wasSpare) changedRoles.append(spareRole());
  RoleValues& old = rows_[static_cast<std::size_t>(row)];
  // The cells are compared where they stand: a copy of each would cost more than the comparison.
  for (int column = 0; column < roleNames_.size(); ++column)
    if (!row_list_model::sameCell(cell(old, column), cell(fresh, column)))
      changedRoles.append(Qt::UserRole + column);
  old = std::move(fresh);
  tellRow(row, std::move(changedRoles));
}

void RowListModel::tellRow(int row, QList<int> roles) {
  if (roles.isEmpty()) return;
  if (!inRuns_) {
    Q_EMIT dataChanged(index(row), index(row), roles);
    return;
  }
  if (run_.last >= 0 && row == run_.last + 1 && roles == run_.roles) {
    run_.last = row;
    return;
  }
  tellRun();
  run_ = {row, row, std::move(roles)};
}

void RowListModel::tellRun() {
  if (run_.last < 0) return;
  const TellRun run = std::exchange(run_, {});
  Q_EMIT dataChanged(index(run.first), index(run.last), run.roles);
}

RowListModel::TellingInRuns::TellingInRuns(RowListModel& list) : list_(list) {
  list_.inRuns_ = true;
}

RowListModel::TellingInRuns::~TellingInRuns() {
  list_.tellRun();
  list_.inRuns_ = false;
}

void showEntries(RowListModel& list, const QVariantList& values) {
  list.updateRows(
      static_cast<int>(values.size()),
      [&](int i) { return i < list.count() && list.row(i).value(0) == values.at(i); },
      [&](int i) { return RoleValues{values.at(i)}; });
}

int RowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (keepsSpares_ && role == spareRole()) return index.row() >= shown_;
  return rows_[static_cast<std::size_t>(index.row())].value(role - Qt::UserRole);
}

QHash<int, QByteArray> RowListModel::roleNames() const {
  QHash<int, QByteArray> names;
  for (int column = 0; column < roleNames_.size(); ++column)
    names.insert(Qt::UserRole + column, roleNames_.at(column));
  if (keepsSpares_) names.insert(spareRole(), QByteArrayLiteral("spare"));
  return names;
}

}  // namespace lumvarro::results
