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

void RowListModel::keepSpareRows() {
  keepsSpares_ = true;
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
    if (!unchanged(i)) setRow(i, roles(i));
  }

  resizeRows(wanted, roles);
}

void RowListModel::resizeRows(int wanted, const std::function<RoleValues(int)>& roles) {
  const int had = count();
  if (wanted == had) return;
  if (wanted < had && keepsSpares_) {
    inUse_ = wanted;
    emit dataChanged(index(wanted), index(had - 1), {spareRole()});
  } else if (wanted < had) {
    beginRemoveRows({}, wanted, rowCount() - 1);
    rows_.resize(static_cast<std::size_t>(wanted));
    inUse_ = wanted;
    endRemoveRows();
  } else {
    // Spare rows first, each told the roles that differ from what it showed last and that it is
    // in use again; then new rows at the end.
    while (count() < wanted && count() < rowCount()) {
      const int at = inUse_++;
      setRow(at, roles(at), {spareRole()});
    }
    if (count() < wanted) {
      beginInsertRows({}, count(), wanted - 1);
      for (int i = count(); i < wanted; ++i) rows_.push_back(roles(i));
      inUse_ = wanted;
      endInsertRows();
    }
  }
  emit countChanged();
}

void RowListModel::alignRows(int wanted, const std::function<bool(int, int)>& takes,
                             const std::function<bool(int, int)>& unchanged,
                             const std::function<RoleValues(int)>& roles,
                             const std::function<bool(const RoleValues&, int)>& spareTakes) {
  // The common case, the same kinds of row again: each row takes its new values in place.
  if (wanted == count()) {
    bool inOrder = true;
    for (int i = 0; i < wanted && inOrder; ++i) inOrder = takes(i, i);
    if (inOrder) {
      for (int i = 0; i < wanted; ++i)
        if (!unchanged(i, i)) setRow(i, roles(i));
      return;
    }
  }
  // The rows the view has: the shown ones, then (where kept and a spare can be taken back) the
  // spares. `spares` copies them: the walk below moves the view's rows.
  const int shown = count();
  const std::vector<RoleValues> spares =
      keepsSpares_ && spareTakes ? std::vector<RoleValues>(rows_.begin() + shown, rows_.end())
                                 : std::vector<RoleValues>();
  const int view = shown + static_cast<int>(spares.size());
  const auto viewTakes = [&](int was, int now) {
    return was < shown ? takes(was, now)
                       : spareTakes(spares[static_cast<std::size_t>(was - shown)], now);
  };
  // The longest sequence of (view row, new row) pairs in order whose delegate takes the new row:
  // longest[i][j] is its length over the view rows from i and the new rows from j.
  const auto cell = [wanted](int i, int j) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(wanted + 1) +
           static_cast<std::size_t>(j);
  };
  std::vector<int> longest(static_cast<std::size_t>(view + 1) *
                           static_cast<std::size_t>(wanted + 1));
  for (int i = view - 1; i >= 0; --i)
    for (int j = wanted - 1; j >= 0; --j)
      longest[cell(i, j)] = viewTakes(i, j)
                                ? longest[cell(i + 1, j + 1)] + 1
                                : std::max(longest[cell(i + 1, j)], longest[cell(i, j + 1)]);

  // Walks both lists: a paired row changes in place, each run of view rows between pairs goes
  // (to the spares where they are kept) and each run of new rows between pairs comes in one step;
  // `at` is where the walk stands in the list as it is now. The rows in use stay the first ones.
  const auto pairs = [&](int was, int now) {
    return was < view && now < wanted && viewTakes(was, now) &&
           longest[cell(was, now)] == longest[cell(was + 1, now + 1)] + 1;
  };
  const auto goes = [&](int was, int now) {
    return was < view && !pairs(was, now) &&
           (now >= wanted || longest[cell(was + 1, now)] >= longest[cell(was, now + 1)]);
  };
  int at = 0;
  int i = 0;
  int j = 0;
  while (i < view || j < wanted) {
    if (pairs(i, j)) {
      if (i >= shown) {
        ++inUse_;  // the spare at `at`, the first one, is in use again
        setRow(at, roles(j), {spareRole()});
      } else if (!unchanged(i, j)) {
        setRow(at, roles(j));
      }
      ++i, ++j, ++at;
      continue;
    }
    int until = i;
    while (goes(until, j)) ++until;
    if (until > i) {
      const int spared = std::max(0, std::min(until, shown) - i);
      if (keepsSpares_) {
        moveToSpares(at, until - i, spared);
      } else {
        beginRemoveRows({}, at, at + until - i - 1);
        rows_.erase(rows_.begin() + at, rows_.begin() + at + (until - i));
        inUse_ -= spared;
        endRemoveRows();
      }
      i = until;
      continue;
    }
    until = j;
    while (until < wanted && !pairs(i, until) && !goes(i, until)) ++until;
    beginInsertRows({}, at, at + until - j - 1);
    for (; j < until; ++j, ++at, ++inUse_) rows_.insert(rows_.begin() + at, roles(j));
    endInsertRows();
  }
  // Spares nothing took back stay after the rows in use. Rows of many kinds would pile up there
  // over many characters: those beyond kMostAlignedSpares go.
  if (const int extra = rowCount() - count() - kMostAlignedSpares; extra > 0) {
    beginRemoveRows({}, rowCount() - extra, rowCount() - 1);
    rows_.resize(rows_.size() - static_cast<std::size_t>(extra));
    endRemoveRows();
  }
  if (count() != shown) emit countChanged();
}

void RowListModel::moveToSpares(int from, int n, int spared) {
  const int end = rowCount();
  if (from + n < end) {
    beginMoveRows({}, from, from + n - 1, {}, end);
    std::rotate(rows_.begin() + from, rows_.begin() + from + n, rows_.end());
    inUse_ -= spared;
    endMoveRows();
  } else {
    inUse_ -= spared;
  }
  if (spared > 0) emit dataChanged(index(end - n), index(end - n + spared - 1), {spareRole()});
}

void RowListModel::setRow(int row, RoleValues fresh, QList<int> alsoChanged) {
  QList<int> changedRoles = std::move(alsoChanged);
  RoleValues& old = rows_[static_cast<std::size_t>(row)];
  for (int column = 0; column < roleNames_.size(); ++column) {
    if (old.value(column) != fresh.value(column)) changedRoles.append(Qt::UserRole + column);
  }
  old = std::move(fresh);
  if (!changedRoles.isEmpty()) emit dataChanged(index(row), index(row), changedRoles);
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
  if (keepsSpares_ && role == spareRole()) return index.row() >= count();
  return rows_[static_cast<std::size_t>(index.row())].value(role - Qt::UserRole);
}

QHash<int, QByteArray> RowListModel::roleNames() const {
  QHash<int, QByteArray> names;
  for (int column = 0; column < roleNames_.size(); ++column) {
    names.insert(Qt::UserRole + column, roleNames_.at(column));
  }
  if (keepsSpares_) names.insert(spareRole(), "spare");
  return names;
}

}  // namespace lumvarro::results
