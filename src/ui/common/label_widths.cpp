#include "ui/common/label_widths.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace lumvarro {
namespace {

// Enough for every label of every language the app shows, in the few fonts chips take; past it
// the cache starts again.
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

// The widths measured, by font key and text.
QHash<QString, qreal>& widths() {
  static QHash<QString, qreal> measured;
  return measured;
}

}  // namespace

qreal LabelWidths::oneLine(const QString& text, const QFont& font) {
  QHash<QString, qreal>& measured = widths();
  const QString key = fontKey(font) + QChar(0x1f) + text;
  if (const auto found = measured.constFind(key); found != measured.cend()) return *found;
  if (measured.size() >= kMostKept) measured.clear();
  return *measured.insert(key, measure(text, font));
}

}  // namespace lumvarro
