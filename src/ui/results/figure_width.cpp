#include "ui/results/figure_width.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

namespace lumvarro::results {
// The helpers are named apart: the files of a folder may be built as one.
namespace figurewidth {

// The width Qt Quick gives `text` on one line: it lays texts out with the font's design metrics.
qreal laidOutWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line.naturalTextWidth();
}

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

QString twoChars(QChar first, QChar second) {
  QString text(first);
  text.append(second);
  return text;
}

// What a font does with digits, found out once per font: whether every digit takes the same
// advance and no two digits are kerned, and, per other character, whether it is kerned with no
// digit beside it.
class DigitAdvances {
 public:
  explicit DigitAdvances(const QFont& font) {
    digitWidth_ = laidOutWidth(QStringLiteral("0"), font);
    for (char16_t digit = u'1'; digit <= u'9' && even_; ++digit)
      even_ = laidOutWidth(QString(QChar(digit)), font) == digitWidth_;
    for (char16_t first = u'0'; first <= u'9' && even_; ++first)
      for (char16_t second = u'0'; second <= u'9' && even_; ++second)
        even_ = laidOutWidth(twoChars(QChar(first), QChar(second)), font) == 2 * digitWidth_;
  }

  bool even() const { return even_; }

  bool unkernedBesideDigits(QChar other, const QFont& font) {
    const auto known = besideDigits_.constFind(other);
    if (known != besideDigits_.constEnd()) return *known;
    const qreal own = laidOutWidth(QString(other), font);
    bool unkerned = true;
    for (char16_t digit = u'0'; digit <= u'9' && unkerned; ++digit)
      unkerned = laidOutWidth(twoChars(QChar(digit), other), font) == digitWidth_ + own &&
                 laidOutWidth(twoChars(other, QChar(digit)), font) == own + digitWidth_;
    besideDigits_.insert(other, unkerned);
    return unkerned;
  }

 private:
  qreal digitWidth_ = 0;
  bool even_ = true;
  QHash<QChar, bool> besideDigits_;
};

// An app font and what it does with digits. A language switch may name another face after the
// own one in the app font: each font met is found out once.
struct FontDigits {
  QFont font;
  std::unique_ptr<DigitAdvances> advances;
};

FontDigits& appFontDigits() {
  static std::vector<FontDigits> known;
  const QFont font = QGuiApplication::font();
  for (FontDigits& fontDigits : known)
    if (fontDigits.font == font) return fontDigits;
  known.push_back(FontDigits{font, std::make_unique<DigitAdvances>(font)});
  return known.back();
}

}  // namespace figurewidth

bool drawsAsWideAs(const QString& shown, const QString& fresh) {
  using figurewidth::isDigit;
  if (shown.size() != fresh.size()) return false;
  bool digitsDiffer = false;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] == fresh[i]) continue;
    if (!isDigit(shown[i]) || !isDigit(fresh[i])) return false;
    digitsDiffer = true;
  }
  if (!digitsDiffer) return true;
  figurewidth::FontDigits& app = figurewidth::appFontDigits();
  if (!app.advances->even()) return false;
  for (qsizetype i = 0; i < fresh.size(); ++i) {
    const QChar c = fresh[i];
    if (isDigit(c)) continue;
    const bool besideDigit =
        (i > 0 && isDigit(fresh[i - 1])) || (i + 1 < fresh.size() && isDigit(fresh[i + 1]));
    if (besideDigit && !app.advances->unkernedBesideDigits(c, app.font)) return false;
  }
  return true;
}

}  // namespace lumvarro::results
