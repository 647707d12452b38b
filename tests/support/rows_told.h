#pragma once
// Which rows of a row list a step told its delegates of (dataChanged).

#include <QAbstractItemModel>
#include <QObject>
#include <functional>
#include <set>

#include "ui/results/row_list_model.h"

namespace lumvarro::testing {

// The rows of `list` that dataChanged told of while `step` ran.
inline std::set<int> rowsTold(const results::RowListModel& list,
                              const std::function<void()>& step) {
  std::set<int> told;
  const QMetaObject::Connection watch =
      QObject::connect(&list, &QAbstractItemModel::dataChanged,
                       [&told](const QModelIndex& top, const QModelIndex& bottom) {
                         for (int row = top.row(); row <= bottom.row(); ++row) told.insert(row);
                       });
  step();
  QObject::disconnect(watch);
  return told;
}

}  // namespace lumvarro::testing
