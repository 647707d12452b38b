#pragma once
// The values of one legend entry of a stat block as its entry reads them, typed, each told through
// its own signal (see RowCells): a level change tells the figures that moved, and no binding of
// the entry's name or square runs.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QString>

#include "ui/results/row_cells.h"

namespace lumvarro::results {

class LegendCells : public lumvarro::results::RowCells {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the stat blocks' legend lists.")
  Q_PROPERTY(QColor squareColor READ squareColor NOTIFY squareColorChanged FINAL)
  Q_PROPERTY(QString firstText READ firstText NOTIFY firstTextChanged FINAL)
  Q_PROPERTY(QString secondText READ secondText NOTIFY secondTextChanged FINAL)
 public:
  using RowCells::RowCells;

  // The values, in the order of their properties.
  QColor squareColor() const { return cell<QColor>(0); }
  QString firstText() const { return cell<QString>(1); }
  QString secondText() const { return cell<QString>(2); }

 Q_SIGNALS:
  void squareColorChanged();
  void firstTextChanged();
  void secondTextChanged();
};

}  // namespace lumvarro::results
