#pragma once
// Outside text (links, answers, records) as the console shows it: control, format and separator
// characters escaped, so a line break, an escape sequence or a right-to-left override in the text
// cannot forge or garble log lines, and cut to a length, so a huge text is not logged whole.

#include <QByteArray>
#include <QString>

namespace lumvarro {

inline constexpr qsizetype kLoggedChars = 200;

QString loggable(const QString& text, qsizetype maxChars = kLoggedChars);
QString loggable(const QByteArray& utf8, qsizetype maxChars = kLoggedChars);

}  // namespace lumvarro
