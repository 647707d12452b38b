// Texts looked up once per language: the remembered translation is the table's, follows a change
// of language, and is keyed by the text itself, not by where it is stored.

#include <gtest/gtest.h>

#include <string>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"

namespace lumvarro {
namespace {

TEST(TranslationLookup, RemembersPerLanguageAndByText) {
  Translator tr;
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("zh")));
  EXPECT_EQ(translated(tr, "Recommended Video"), QStringLiteral("推荐视频&专栏"));
  EXPECT_EQ(translated(tr, "Recommended Video"), QStringLiteral("推荐视频&专栏"));
  EXPECT_EQ(translated(tr, "not in any table"), QStringLiteral("not in any table"));

  ASSERT_TRUE(tr.setLanguage(QStringLiteral("en")));
  EXPECT_EQ(translated(tr, "Recommended Video"), QStringLiteral("Recommended Video"));
  EXPECT_EQ(translated(tr, "title"), QStringLiteral("Lumvarro"));

  // The same buffer holding another text finds that text's translation.
  std::string text = "title";
  EXPECT_EQ(translated(tr, text), QStringLiteral("Lumvarro"));
  text = "Recommended Video";
  EXPECT_EQ(translated(tr, text), tr.translate(QStringLiteral("Recommended Video")));
}

}  // namespace
}  // namespace lumvarro
