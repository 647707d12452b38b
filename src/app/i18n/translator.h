#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <string_view>

#include "app/text_key_map.h"

namespace lumvarro {

// Texts of the interface by their English wording, in English, Simplified Chinese or Japanese.
// Tables are assets/langs/<code>.json and assets/langs/<view>/<code>.json objects keyed by the
// English text; a text missing from the current table is taken from the English table, and one
// missing there too shows as its key.
class Translator : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
 public:
  static const QStringList& supportedLanguages();  // "en", "zh", "ja"

  explicit Translator(QObject* parent = nullptr);
  QString language() const { return language_; }
  // The family the language shown is drawn in (fontFamilyFor); it changes, with
  // fontFamilyChanged, only where the forms of Han characters do, not between English and Chinese.
  QString fontFamily() const { return fontFamilyFor(language_); }
  // The family texts in `language` are drawn in. It stands for the app font's own face, so that
  // Latin letters and figures keep its shapes and line height in every language, followed by the
  // CJK face of the Han forms of the language (QFont::insertSubstitutions): Chinese and Japanese
  // share most of their characters but draw many of them apart (骨, 直, 画). English takes the
  // Chinese family, so a switch between the two hands no text a new font; Japanese has its own.
  // A character none of the faces has falls back through Qt's font fallback.
  static QString fontFamilyFor(const QString& language);
  // Switches to one of the supported languages; false (and no change) for any other code.
  bool setLanguage(const QString& code);
  Q_INVOKABLE QString translate(const QString& english) const;
  // The translation of a UTF-8 text; each text is looked up once per language.
  QString translateUtf8(std::string_view english) const;
  // The table of one language as loaded from the assets, for checks of completeness.
  static QHash<QString, QString> loadTable(const QString& code);

 Q_SIGNALS:
  void languageChanged();
  // After languageChanged, where the new language's font family is another.
  void fontFamilyChanged();

 private:
  QString language_ = QStringLiteral("en");
  QHash<QString, QString> table_;
  // The translations looked up in the current language.
  mutable TextKeyMap<QString> looked_;
  // The tables and looked-up translations of the languages left, ready for a switch back: the
  // assets never change while the app runs, so each table is read once.
  QHash<QString, QHash<QString, QString>> tables_;
  std::map<QString, TextKeyMap<QString>> lookedBefore_;
};

}  // namespace lumvarro
