#include "app/log_text.h"

namespace lumvarro {

QString loggable(const QString& text, qsizetype maxChars) {
  QString shown;
  const QString head = text.left(maxChars);
  shown.reserve(head.size());
  for (const QChar c : head) {
    if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
        c.category() == QChar::Separator_Paragraph)
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      shown += c;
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
