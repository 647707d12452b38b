#pragma once
// The width a label needs to stand on one line: its advance, or the right edge of its ink where a
// last letter reaches past its advance (the leg of a "K"), which Qt's line breaking counts too.
// Measured once per text and font for the whole run: a language switch measures every chip again,
// and each measure shapes the text anew.

#include <QtQml/qqmlregistration.h>

#include <QFont>
#include <QObject>
#include <QString>

namespace lumvarro {

class LabelWidths : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  explicit LabelWidths(QObject* parent = nullptr) : QObject(parent) {}

  // The width `text` in `font` takes on one line without wrapping, in pixels.
  Q_INVOKABLE static qreal oneLine(const QString& text, const QFont& font);
};

}  // namespace lumvarro
