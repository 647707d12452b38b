#pragma once
// The width a label needs to stand on one line: its advance, or the right edge of its ink where a
// last letter reaches past its advance (the leg of a "K"), which Qt's line breaking counts too.
// Measured once per text and font for the whole run: a language switch measures every chip again,
// and each measure shapes the text anew. Labels another character would show are measured ahead
// (measureAhead) in the fonts labels were last measured in, so that a first visit finds their
// widths.

#include <QtQml/qqmlregistration.h>

#include <QFont>
#include <QList>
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
  // Measures `text` in `font` ahead of its showing, one of the latest fonts.
  static void measureAhead(const QString& text, const QFont& font);
  // Whether the width of `text` in `font` is measured.
  static bool isMeasured(const QString& text, const QFont& font);
  // The latest fonts (kLatestFonts) oneLine() measured a label in, the latest first: those a
  // label another character would show is measured ahead in.
  static QList<QFont> latestFonts();
  // How many labels oneLine() found unmeasured and measured itself, for tests and checks.
  static int measuredWhenAsked();
  static constexpr int kLatestFonts = 4;
};

}  // namespace lumvarro
