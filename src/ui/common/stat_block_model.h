#pragma once
// One stat block for QML: a one-line summary over a legend row and a stacked bar.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "ui/common/stat_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::layout {

struct StatBlock {
  bool shown = true;
  QString summary;
  StatRows rows;
};

class StatBlockModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Stat blocks are made by the panel view models.")
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
  Q_PROPERTY(lumvarro::results::RowListModel* legend READ legend CONSTANT)
  Q_PROPERTY(lumvarro::results::RowListModel* bars READ bars CONSTANT)
 public:
  explicit StatBlockModel(QObject* parent = nullptr);

  bool shown() const { return shown_; }
  QString summary() const { return summary_; }
  results::RowListModel* legend() { return &legend_; }
  results::RowListModel* bars() { return &bars_; }
  const results::RowListModel& legend() const { return legend_; }
  const results::RowListModel& bars() const { return bars_; }

  void update(const StatBlock& block);

 signals:
  void shownChanged();
  void summaryChanged();

 private:
  bool shown_ = true;
  QString summary_;
  results::RowListModel legend_;
  results::RowListModel bars_;
};

}  // namespace lumvarro::layout
