/*
 * Gives QML a typed, read-only view of one panel entry. A binding reads a property, the property's
 * getter passes its `Value` index to one of three private readers, and the reader asks the base
 * class's `cell` for the value as a QString, QColor or double. The class has no data member of its
 * own, so the index alone ties a property to its value. Properties, enumerators and signals run in
 * the same order, and a new value needs an entry in all three besides its getter.
 */
#pragma once
// The values of one entry of a damage panel (a damage row or a bar row) as its row reads them,
// typed, each told through its own signal (see RowCells): a level change tells a row's figures
// and widths, and no binding of its title, captions or colours runs. A list of damage rows or of
// bar rows alone shows through them too: the values it has no role for stay empty.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QString>

#include "ui/results/row_cells.h"

namespace lumvarro::damage {

// QML can read and bind to an instance but can't create one, since the type is registered as
// uncreatable. No property has a WRITE function, so QML can't assign to one either. Having a
// separate NOTIFY signal for each property lets a change re-run just the bindings that read it.
class EntryCells : public lumvarro::results::RowCells {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the damage panels' row lists.")
  // A damage row's.
  Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
  Q_PROPERTY(QColor titleColor READ titleColor NOTIFY titleColorChanged FINAL)
  Q_PROPERTY(QString nonCritCaption READ nonCritCaption NOTIFY nonCritCaptionChanged FINAL)
  Q_PROPERTY(QString expectedCaption READ expectedCaption NOTIFY expectedCaptionChanged FINAL)
  Q_PROPERTY(QString critCaption READ critCaption NOTIFY critCaptionChanged FINAL)
  Q_PROPERTY(QString nonCritText READ nonCritText NOTIFY nonCritTextChanged FINAL)
  Q_PROPERTY(QString expectedText READ expectedText NOTIFY expectedTextChanged FINAL)
  Q_PROPERTY(QString critText READ critText NOTIFY critTextChanged FINAL)
  Q_PROPERTY(QColor nonCritColor READ nonCritColor NOTIFY nonCritColorChanged FINAL)
  Q_PROPERTY(QColor expectedColor READ expectedColor NOTIFY expectedColorChanged FINAL)
  Q_PROPERTY(QColor critColor READ critColor NOTIFY critColorChanged FINAL)
  Q_PROPERTY(double nonCritWidth READ nonCritWidth NOTIFY nonCritWidthChanged FINAL)
  Q_PROPERTY(double expectedWidth READ expectedWidth NOTIFY expectedWidthChanged FINAL)
  Q_PROPERTY(double critWidth READ critWidth NOTIFY critWidthChanged FINAL)
  Q_PROPERTY(QColor nonCritTextColor READ nonCritTextColor NOTIFY nonCritTextColorChanged FINAL)
  Q_PROPERTY(QColor expectedTextColor READ expectedTextColor NOTIFY expectedTextColorChanged FINAL)
  Q_PROPERTY(QColor critTextColor READ critTextColor NOTIFY critTextColorChanged FINAL)
  // A bar row's.
  Q_PROPERTY(QString label READ label NOTIFY labelChanged FINAL)
  Q_PROPERTY(QColor barColor READ barColor NOTIFY barColorChanged FINAL)
  Q_PROPERTY(double barWidth READ barWidth NOTIFY barWidthChanged FINAL)
  Q_PROPERTY(QColor valueColor READ valueColor NOTIFY valueColorChanged FINAL)
  Q_PROPERTY(QString valueCaption READ valueCaption NOTIFY valueCaptionChanged FINAL)
  Q_PROPERTY(QString valueText READ valueText NOTIFY valueTextChanged FINAL)
 public:
  using RowCells::RowCells;

  // The values, in the order of their properties.
  enum Value {
    // The enumerators count up from 0, and the damage-row values run from here to kCritTextColor,
    // 16. Inserting one shifts the index of those after it, so refer to them by name.
    kTitle,
    kTitleColor,
    kNonCritCaption,
    kExpectedCaption,
    kCritCaption,
    kNonCritText,
    kExpectedText,
    kCritText,
    kNonCritColor,
    kExpectedColor,
    kCritColor,
    kNonCritWidth,
    kExpectedWidth,
    kCritWidth,
    kNonCritTextColor,
    kExpectedTextColor,
    kCritTextColor,
    // The bar-row values follow on in the same numbering, from 17 to kValueText, 22.
    kLabel,
    kBarColor,
    kBarWidth,
    kValueColor,
    kValueCaption,
    kValueText,
    // Not a value but their number, 23; it must stay last to hold that count.
    kValueCount
  };

  // A getter keeps no copy: each call goes back to `cell`. The reader it uses must fit the type
  // its property declares.
  QString title() const { return text(kTitle); }
  QColor titleColor() const { return colour(kTitleColor); }
  QString nonCritCaption() const { return text(kNonCritCaption); }
  QString expectedCaption() const { return text(kExpectedCaption); }
  QString critCaption() const { return text(kCritCaption); }
  QString nonCritText() const { return text(kNonCritText); }
  QString expectedText() const { return text(kExpectedText); }
  QString critText() const { return text(kCritText); }
  QColor nonCritColor() const { return colour(kNonCritColor); }
  QColor expectedColor() const { return colour(kExpectedColor); }
  QColor critColor() const { return colour(kCritColor); }
  double nonCritWidth() const { return number(kNonCritWidth); }
  double expectedWidth() const { return number(kExpectedWidth); }
  double critWidth() const { return number(kCritWidth); }
  QColor nonCritTextColor() const { return colour(kNonCritTextColor); }
  QColor expectedTextColor() const { return colour(kExpectedTextColor); }
  QColor critTextColor() const { return colour(kCritTextColor); }
  QString label() const { return text(kLabel); }
  QColor barColor() const { return colour(kBarColor); }
  double barWidth() const { return number(kBarWidth); }
  QColor valueColor() const { return colour(kValueColor); }
  QString valueCaption() const { return text(kValueCaption); }
  QString valueText() const { return text(kValueText); }

 Q_SIGNALS:
  // These stand in the order of `Value`: nonCritWidthChanged is the twelfth, as kNonCritWidth is
  // 11. A binding re-reads its property only when that property's signal is emitted.
  void titleChanged();
  void titleColorChanged();
  void nonCritCaptionChanged();
  void expectedCaptionChanged();
  void critCaptionChanged();
  void nonCritTextChanged();
  void expectedTextChanged();
  void critTextChanged();
  void nonCritColorChanged();
  void expectedColorChanged();
  void critColorChanged();
  void nonCritWidthChanged();
  void expectedWidthChanged();
  void critWidthChanged();
  void nonCritTextColorChanged();
  void expectedTextColorChanged();
  void critTextColorChanged();
  void labelChanged();
  void barColorChanged();
  void barWidthChanged();
  void valueColorChanged();
  void valueCaptionChanged();
  void valueTextChanged();

 private:
  // The type asked of `cell` is fixed here and not by the index, so a mismatch such as
  // text(kBarWidth) still compiles.
  QString text(Value value) const { return cell<QString>(value); }
  QColor colour(Value value) const { return cell<QColor>(value); }
  double number(Value value) const { return cell<double>(value); }
};

}  // namespace lumvarro::damage
