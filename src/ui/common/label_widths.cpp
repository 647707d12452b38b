#include "ui/common/label_widths.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace lumvarro {
namespace {

// Enough for every label of every language the app shows, in the few fonts labels are measured
// ahead in; past it the cache starts again.
constexpr qsizetype kMostKept = 16384;

qreal measure(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return 0;
  qreal right = line.naturalTextWidth();
  // Qt's line breaking counts the ink of the last letter only; its glyphs alone are looked at.
  const int lastLetter = layout.previousCursorPosition(static_cast<int>(text.size()));
  for (const QGlyphRun& run :
       line.glyphRuns(lastLetter, static_cast<int>(text.size()) - lastLetter)) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      right = std::max(right, positions[i].x() + raw.boundingRect(glyphs[i]).right());
  }
  return right;
}

// The key of `font`: built once while the labels measured in a row share their font (building it
// costs more than a look-up), again for another font.
const QString& fontKey(const QFont& font) {
  static QFont last;
  static QString key = last.key();
  if (!(font == last)) {
    last = font;
    key = font.key();
  }
  return key;
}

struct Widths {
  QHash<QString, qreal> measured;  // by font key and text
  QList<QFont> latest;             // the fonts of the latest labels measured, the latest first
  int measuredWhenAsked = 0;
};

Widths& widths() {
  static Widths kept;
  return kept;
}

QString keyOf(const QString& text, const QFont& font) {
  return fontKey(font) + QChar(0x1f) + text;
}

qreal measureOnce(const QString& text, const QFont& font, bool asked) {
  Widths& kept = widths();
  const QString key = keyOf(text, font);
  if (const auto found = kept.measured.constFind(key); found != kept.measured.cend()) return *found;
  if (kept.measured.size() >= kMostKept) kept.measured.clear();
  const qreal width = measure(text, font);
  kept.measured.insert(key, width);
  if (asked) ++kept.measuredWhenAsked;
  // A label asked for in a font: labels measured ahead go to that font first.
  if (asked && (kept.latest.isEmpty() || !(kept.latest.front() == font))) {
    kept.latest.removeOne(font);
    kept.latest.prepend(font);
    if (kept.latest.size() > LabelWidths::kLatestFonts) kept.latest.removeLast();
  }
  return width;
}

}  // namespace

qreal LabelWidths::oneLine(const QString& text, const QFont& font) {
  return measureOnce(text, font, true);
}

void LabelWidths::measureAhead(const QString& text, const QFont& font) {
  measureOnce(text, font, false);
}

bool LabelWidths::isMeasured(const QString& text, const QFont& font) {
  return widths().measured.contains(keyOf(text, font));
}

QList<QFont> LabelWidths::latestFonts() {
  return widths().latest;
}

int LabelWidths::measuredWhenAsked() {
  return widths().measuredWhenAsked;
}

}  // namespace lumvarro
