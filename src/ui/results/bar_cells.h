#pragma once
// The values of one segment of a stat block's stacked bar as its segment reads them, typed, each
// told through its own signal (see RowCells).

#include <QtQml/qqmlregistration.h>

#include <QColor>

#include "ui/results/row_cells.h"

namespace lumvarro::results {

class BarCells : public lumvarro::results::RowCells {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the stat blocks' bar lists.")
  Q_PROPERTY(QColor barColor READ barColor NOTIFY barColorChanged FINAL)
  Q_PROPERTY(double barWidth READ barWidth NOTIFY barWidthChanged FINAL)
 public:
  using RowCells::RowCells;

  // The values, in the order of their properties.
  QColor barColor() const { return cell<QColor>(0); }
  double barWidth() const { return cell<double>(1); }

 Q_SIGNALS:
  void barColorChanged();
  void barWidthChanged();
};

}  // namespace lumvarro::results
