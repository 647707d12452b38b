#pragma once
// One stat block for QML: a one-line summary over a legend row and a stacked bar. The bonus groups
// use the same block: the summary is their total line, shown under its own condition, and their
// rows may be left out.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/common/stat_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::layout {

struct StatBlock {
  bool shown = true;  // the whole block
  QString summary;
  StatRows rows;
  bool summaryShown = true;
  bool rowsShown = true;  // the legend and bar rows
  int gapAfter = 0;       // extra space under the block

  bool operator==(const StatBlock&) const = default;
};

// Its properties are final: the QML compiler turns only the bindings that read final properties
// into C++.
class StatBlockModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Stat blocks are made by the panel view models.")
  Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
  Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged FINAL)
  Q_PROPERTY(bool summaryShown READ summaryShown NOTIFY changed FINAL)
  Q_PROPERTY(bool rowsShown READ rowsShown NOTIFY changed FINAL)
  Q_PROPERTY(int gapAfter READ gapAfter NOTIFY changed FINAL)
  Q_PROPERTY(lumvarro::results::RowListModel* legend READ legend CONSTANT FINAL)
  Q_PROPERTY(lumvarro::results::RowListModel* bars READ bars CONSTANT FINAL)
 public:
  explicit StatBlockModel(QObject* parent = nullptr);

  bool shown() const { return block_.shown; }
  // The summary line, empty while it is not shown: a hidden text laid out again with every value
  // and language would cost as much as a shown one.
  QString summary() const { return block_.summary; }
  bool summaryShown() const { return block_.summaryShown; }
  bool rowsShown() const { return block_.rowsShown; }
  int gapAfter() const { return block_.gapAfter; }
  results::RowListModel* legend() { return &legend_; }
  results::RowListModel* bars() { return &bars_; }
  const results::RowListModel& legend() const { return legend_; }
  const results::RowListModel& bars() const { return bars_; }

  // Shows `block`, which it keeps (a block given as a temporary is moved in, not copied).
  void update(StatBlock block);

 Q_SIGNALS:
  void summaryChanged();
  void changed();  // whether the block, its summary and its rows are shown, and its gap

 private:
  StatBlock block_;  // as shown: the texts and flags, and the rows of the two lists
  results::RowListModel legend_;
  results::RowListModel bars_;
};

}  // namespace lumvarro::layout
