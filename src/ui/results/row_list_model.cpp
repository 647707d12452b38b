#include "ui/results/row_list_model.h"

#include <algorithm>

namespace lumvarro::results {

RowListModel::RowListModel(QList<QByteArray> roleNames, QObject* parent)
    : QAbstractListModel(parent), roleNames_(std::move(roleNames)) {}

QVariant RowListModel::value(int index, const QByteArray& role) const {
  const auto column = roleNames_.indexOf(role);
  if (index < 0 || index >= count() || column < 0) return {};
  return row(index).value(column);
}

void RowListModel::replaceRows(std::vector<RoleValues> rows) {
  updateRows(
      static_cast<int>(rows.size()), [](int) { return false; },
      [&rows](int i) { return std::move(rows[static_cast<std::size_t>(i)]); });
}

void RowListModel::updateRows(int wanted, const std::function<bool(int)>& unchanged,
                              const std::function<RoleValues(int)>& roles) {
  const int kept = std::min(count(), wanted);
  for (int i = 0; i < kept; ++i) {
    if (unchanged(i)) continue;
    RoleValues& old = rows_[static_cast<std::size_t>(i)];
    RoleValues fresh = roles(i);
    QList<int> changedRoles;
    for (int column = 0; column < roleNames_.size(); ++column) {
      if (old.value(column) != fresh.value(column)) changedRoles.append(Qt::UserRole + column);
    }
    old = std::move(fresh);
    if (!changedRoles.isEmpty()) emit dataChanged(index(i), index(i), changedRoles);
  }

  if (wanted < count()) {
    beginRemoveRows({}, wanted, count() - 1);
    rows_.resize(static_cast<std::size_t>(wanted));
    endRemoveRows();
    emit countChanged();
  } else if (wanted > count()) {
    beginInsertRows({}, count(), wanted - 1);
    for (int i = count(); i < wanted; ++i) rows_.push_back(roles(i));
    endInsertRows();
    emit countChanged();
  }
}

int RowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  return row(index.row()).value(role - Qt::UserRole);
}

QHash<int, QByteArray> RowListModel::roleNames() const {
  QHash<int, QByteArray> names;
  for (int column = 0; column < roleNames_.size(); ++column) {
    names.insert(Qt::UserRole + column, roleNames_.at(column));
  }
  return names;
}

}  // namespace lumvarro::results
