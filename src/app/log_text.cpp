#include "app/log_text.h"

namespace lumvarro {

namespace {

// Characters that would garble or forge a console line: controls, line and paragraph separators,
// and format characters (a right-to-left override or a zero-width joiner reorders or hides what
// follows it).
bool garbles(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString loggable(const QString& text, qsizetype maxChars) {
  QString shown;
  const QString head = text.left(maxChars);
  shown.reserve(head.size());
  for (qsizetype i = 0; i < head.size(); ++i) {
    const QChar c = head[i];
    // A character beyond the first plane comes as two halves; a lone half is shown as it is.
    const bool pair = c.isHighSurrogate() && i + 1 < head.size() && head[i + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, head[i + 1]) : c.unicode();
    if (garbles(code))
      shown += QStringLiteral("\\u%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    else
      shown += pair ? head.mid(i, 2) : QString(c);
    if (pair) ++i;
  }
  if (text.size() > maxChars)
    shown += QStringLiteral("... (%1 characters in all)").arg(text.size());
  return shown;
}

QString loggable(const QByteArray& utf8, qsizetype maxChars) {
  // Only the head is decoded, so a huge answer is not copied whole.
  const QByteArray head = utf8.left(maxChars);
  QString shown = loggable(QString::fromUtf8(head), maxChars);
  if (utf8.size() > head.size()) shown += QStringLiteral("... (%1 bytes in all)").arg(utf8.size());
  return shown;
}

}  // namespace lumvarro
