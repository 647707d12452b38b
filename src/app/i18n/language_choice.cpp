/*
 * Picks the start language from the stored code, the system locale or English, in that order, and
 * stores a new choice under the same key.
 */
#include "app/i18n/language_choice.h"

#include "app/i18n/translator.h"
#include "app/services/preferences.h"

namespace lumvarro {

QString startLanguage(const Preferences& preferences, const QLocale& system) {
  const std::optional<QString> stored = preferences.string(kLanguagePreferenceKey);
  if (stored && Translator::supportedLanguages().contains(*stored)) return *stored;
  // Only the language counts, not the territory: a zh_TW system matches "zh".
  for (const QString& code : Translator::supportedLanguages())
    if (QLocale(code).language() == system.language()) return code;
  return QStringLiteral("en");
}

void storeLanguage(Preferences& preferences, const QString& code) {
  preferences.setSoon(kLanguagePreferenceKey, code);
}

}  // namespace lumvarro
