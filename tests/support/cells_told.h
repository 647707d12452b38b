#pragma once
// Which rows of a list shown through cells (RowListModel::showThroughCells) a step told.

#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ui/results/row_list_model.h"

namespace lumvarro::testing {

// The rows of `list`, by their places before `step`, whose cells told any of their values while
// `step` ran.
inline std::set<int> rowsToldThroughCells(const results::RowListModel& list,
                                          const std::function<void()>& step) {
  std::vector<std::pair<int, std::unique_ptr<QSignalSpy>>> spies;
  for (int row = 0; row < list.rowCount(); ++row) {
    const results::RowCells* cells = list.cells(row);
    if (!cells) continue;
    const QMetaObject* type = cells->metaObject();
    for (int at = type->propertyOffset(); at < type->propertyCount(); ++at)
      spies.emplace_back(row,
                         std::make_unique<QSignalSpy>(cells, type->property(at).notifySignal()));
  }
  step();
  std::set<int> told;
  for (const auto& [row, spy] : spies)
    if (spy->count() > 0) told.insert(row);
  return told;
}

}  // namespace lumvarro::testing
