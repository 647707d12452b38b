/*
 * Checks the choice of the start language, the translation tables and the translator's answers for
 * unknown texts and codes. The choice is tested on temporary preferences that are opened a second
 * time to see what was stored. The table tests go over each supported language: one looks up the
 * used texts in the loaded table, the other reads the JSON files one by one, where conflicting
 * entries can still be told apart.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/i18n/language_choice.h"
#include "app/i18n/translator.h"
#include "main/used_texts.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

TEST(StartLanguage, StoredChoiceElseTheSystemLanguageElseEnglish) {
  testing::TempPreferences temp;
  auto preferences = temp.open();
  EXPECT_EQ(startLanguage(*preferences, QLocale(QLocale::Chinese, QLocale::Taiwan)), "zh");
  EXPECT_EQ(startLanguage(*preferences, QLocale(QLocale::Japanese)), "ja");
  EXPECT_EQ(startLanguage(*preferences, QLocale(QLocale::German)), "en");
  storeLanguage(*preferences, QStringLiteral("ja"));
  // Opened anew, so the stored choice has to be found by another preferences object, and it wins
  // over the Chinese system language.
  EXPECT_EQ(startLanguage(*temp.open(), QLocale(QLocale::Chinese)), "ja");
  // A stored code that is not supported is passed over: the system's German is tried next, and
  // then English is taken.
  preferences->setString(kLanguagePreferenceKey, QStringLiteral("fr"));
  EXPECT_EQ(startLanguage(*preferences, QLocale(QLocale::German)), "en");
}

TEST(LanguageTables, EveryUsedTextHasAnEntryInEachLanguage) {
  for (const QString& code : Translator::supportedLanguages()) {
    const QHash<QString, QString> table = Translator::loadTable(code);
    ASSERT_FALSE(table.isEmpty()) << code.toStdString();
    for (std::string_view text : usedTexts()) {
      // The length is passed because a string_view need not end in a null character.
      const QString key = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      // value() gives an empty string for a missing key, so a missing entry and an empty
      // translation both fail.
      EXPECT_FALSE(table.value(key).isEmpty())
          << code.toStdString() << " has no entry for \"" << text << "\"";
    }
  }
}

// The views' tables are merged into one, so a text that two files translate differently would show
// whichever file is read last.
TEST(LanguageTables, NoTextHasTwoTranslations) {
  const QDir root(QStringLiteral(":/assets/langs"));
  for (const QString& code : Translator::supportedLanguages()) {
    QStringList files{root.filePath(code + QStringLiteral(".json"))};
    for (const QString& view : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
      files.append(root.filePath(view + QLatin1Char('/') + code + QStringLiteral(".json")));
    QHash<QString, std::pair<QString, QString>> first;  // text -> (translation, file)
    for (const QString& path : files) {
      QFile file(path);
      // A view without a file for this language is passed over.
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
      for (auto entry = table.begin(); entry != table.end(); ++entry) {
        const QString translation = entry.value().toString();
        const auto seen = first.constFind(entry.key());
        if (seen == first.constEnd()) {
          // The first translation met is kept, and later files are compared with it; the same text
          // translated alike in two files passes.
          first.insert(entry.key(), {translation, path});
          continue;
        }
        EXPECT_EQ(seen->first, translation)
            << "\"" << entry.key().toStdString() << "\" in " << seen->second.toStdString()
            << " and " << path.toStdString();
      }
    }
  }
}

TEST(Translator, FallsBackToTheEnglishTable) {
  Translator tr;
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("zh")));
  EXPECT_EQ(tr.translate(QStringLiteral("Recommended Video")), QStringLiteral("推荐视频&专栏"));
  // A text found in no table comes back unchanged.
  EXPECT_EQ(tr.translate(QStringLiteral("not in any table")), QStringLiteral("not in any table"));
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("en")));
  EXPECT_EQ(tr.translate(QStringLiteral("title")), QStringLiteral("Lumvarro"));
  // An unsupported code is refused with false.
  EXPECT_FALSE(tr.setLanguage(QStringLiteral("fr")));
}

}  // namespace
}  // namespace lumvarro
