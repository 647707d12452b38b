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
  const int kept = std::min(count(), static_cast<int>(rows.size()));
  for (int i = 0; i < kept; ++i) {
    RoleValues& old = rows_[static_cast<std::size_t>(i)];
    RoleValues& fresh = rows[static_cast<std::size_t>(i)];
    QList<int> changedRoles;
    for (int column = 0; column < roleNames_.size(); ++column) {
      if (old.value(column) != fresh.value(column)) changedRoles.append(Qt::UserRole + column);
    }
    old = std::move(fresh);
    if (!changedRoles.isEmpty()) emit dataChanged(index(i), index(i), changedRoles);
  }

  const int wanted = static_cast<int>(rows.size());
  if (wanted < count()) {
    beginRemoveRows({}, wanted, count() - 1);
    rows_.resize(rows.size());
    endRemoveRows();
    emit countChanged();
  } else if (wanted > count()) {
    beginInsertRows({}, count(), wanted - 1);
    for (int i = count(); i < wanted; ++i) {
      rows_.push_back(std::move(rows[static_cast<std::size_t>(i)]));
    }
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
