#pragma once

#include <QFont>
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
  // The family and hinting the window draws the language in (fontFor).
  Q_PROPERTY(QFont font READ font NOTIFY languageChanged)
 public:
  static const QStringList& supportedLanguages();  // "en", "zh", "ja"

  explicit Translator(QObject* parent = nullptr);
  QString language() const { return language_; }
  QFont font() const { return fontFor(language_); }
  // The family (and hinting) texts in `language` are drawn in. Chinese and Japanese share most of
  // their characters but draw many of them apart (骨, 直, 画): each is a family of its own that
  // stands for the app font's own face followed by the CJK face of the language's forms
  // (QFont::insertSubstitutions), so Latin letters and figures keep the own face and its line
  // height. Qt keeps one font engine, with its faces to fall back on, for fonts alike in all but
  // the family they stand for: the Japanese family asks for the vertical hinting that the app's
  // faces take by default, which keeps its engines apart from the Chinese ones. English takes the
  // app font's family. A character the family lacks falls back through Qt's font fallback.
  static QFont fontFor(const QString& language);
  // Whether `language` draws with a CJK face (Chinese, Japanese).
  static bool drawsWithACjkFace(const QString& language);
  // Switches to one of the supported languages; false (and no change) for any other code.
  bool setLanguage(const QString& code);
  Q_INVOKABLE QString translate(const QString& english) const;
  // The translation of a UTF-8 text; each text is looked up once per language.
  QString translateUtf8(std::string_view english) const;
  // The table of one language as loaded from the assets, for checks of completeness.
  static QHash<QString, QString> loadTable(const QString& code);

 Q_SIGNALS:
  void languageChanged();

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
