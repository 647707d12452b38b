#include "app/i18n/joined_words.h"

#include <QChar>

namespace lumvarro {
namespace {

// A letter or digit of a script that puts spaces between its words: Latin, Greek, Cyrillic.
bool separatesWords(QChar c) {
  if (!c.isLetterOrNumber()) return false;
  const QChar::Script script = c.script();
  return script == QChar::Script_Latin || script == QChar::Script_Greek ||
         script == QChar::Script_Cyrillic || script == QChar::Script_Common;
}

// A closing bracket ends a word: "(40%)" + "Vaporize" are two words.
bool endsWord(QChar c) {
  return separatesWords(c) || c.category() == QChar::Punctuation_Close;
}

}  // namespace

QString joinedWords(const QString& first, const QString& second) {
  if (first.isEmpty() || second.isEmpty()) return first + second;
  if (endsWord(first.back()) && separatesWords(second.front()))
    return first + QLatin1Char(' ') + second;
  return first + second;
}

}  // namespace lumvarro
