#pragma once
// The values of one slider row of an input card as its LabelledSlider reads them, typed, each told
// through its own signal (see RowCells): a level change tells the caption, the position and the
// drag label.

#include <QtQml/qqmlregistration.h>

#include <QString>

#include "ui/results/row_cells.h"

namespace lumvarro::layout {

class SliderCells : public lumvarro::results::RowCells {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the input cards' slider lists.")
  Q_PROPERTY(QString caption READ caption NOTIFY captionChanged FINAL)
  Q_PROPERTY(QString handler READ handler NOTIFY handlerChanged FINAL)
  Q_PROPERTY(double value READ value NOTIFY valueChanged FINAL)
  Q_PROPERTY(double from READ from NOTIFY fromChanged FINAL)
  Q_PROPERTY(double to READ to NOTIFY toChanged FINAL)
  Q_PROPERTY(double stepSize READ stepSize NOTIFY stepSizeChanged FINAL)
  Q_PROPERTY(QString label READ label NOTIFY labelChanged FINAL)
 public:
  using RowCells::RowCells;

  // The values, in the order of their properties.
  QString caption() const { return cell<QString>(0); }
  QString handler() const { return cell<QString>(1); }
  double value() const { return cell<double>(2); }
  double from() const { return cell<double>(3); }
  double to() const { return cell<double>(4); }
  double stepSize() const { return cell<double>(5); }
  QString label() const { return cell<QString>(6); }

 Q_SIGNALS:
  void captionChanged();
  void handlerChanged();
  void valueChanged();
  void fromChanged();
  void toChanged();
  void stepSizeChanged();
  void labelChanged();
};

}  // namespace lumvarro::layout
