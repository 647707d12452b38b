#pragma once

#include <QLocale>
#include <QString>

namespace lumvarro {

class Preferences;

inline const QString kLanguagePreferenceKey = QStringLiteral("languageCode");

// The language to start in: the stored choice, else the first of en, zh, ja that matches the
// system's language, else English.
QString startLanguage(const Preferences& preferences, const QLocale& system);

// Remembers the chosen language for the next start.
void storeLanguage(Preferences& preferences, const QString& code);

}  // namespace lumvarro
