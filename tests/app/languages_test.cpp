#include <gtest/gtest.h>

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
  EXPECT_EQ(startLanguage(*temp.open(), QLocale(QLocale::Chinese)), "ja");
  preferences->setString(kLanguagePreferenceKey, QStringLiteral("fr"));
  EXPECT_EQ(startLanguage(*preferences, QLocale(QLocale::German)), "en");
}

TEST(LanguageTables, EveryUsedTextHasAnEntryInEachLanguage) {
  for (const QString& code : Translator::supportedLanguages()) {
    const QHash<QString, QString> table = Translator::loadTable(code);
    ASSERT_FALSE(table.isEmpty()) << code.toStdString();
    for (std::string_view text : usedTexts()) {
      const QString key = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      EXPECT_FALSE(table.value(key).isEmpty())
          << code.toStdString() << " has no entry for \"" << text << "\"";
    }
  }
}

TEST(Translator, FallsBackToTheEnglishTable) {
  Translator tr;
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("zh")));
  EXPECT_EQ(tr.translate(QStringLiteral("Recommended Video")), QStringLiteral("推荐视频&专栏"));
  EXPECT_EQ(tr.translate(QStringLiteral("not in any table")), QStringLiteral("not in any table"));
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("en")));
  EXPECT_EQ(tr.translate(QStringLiteral("title")), QStringLiteral("Lumvarro"));
  EXPECT_FALSE(tr.setLanguage(QStringLiteral("fr")));
}

}  // namespace
}  // namespace lumvarro
