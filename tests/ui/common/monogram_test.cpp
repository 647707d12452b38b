/*
 * Checks the letters characterMonogram gives for a character key, first against fixed cases, then
 * against the portrait of every characterTable row.
 */
#include <gtest/gtest.h>

#include "engine/tables/characters.h"
#include "qstring_print.h"
#include "ui/common/picture.h"

namespace lumvarro::layout {
namespace {

TEST(CharacterMonogram, InitialsOfTheNameWithoutALeadingArticle) {
  // The letters do not follow from the key alone: "kokomi" gives "SK", and a key without a
  // character gives "?".
  const std::pair<std::string_view, const char*> cases[] = {
      {"hutao", "HT"},  {"ganyu", "G"}, {"kokomi", "SK"},   {"wanderer", "W"},
      {"raiden", "RS"}, {"diy", "CC"},  {"nosuchkey", "?"},
  };
  for (const auto& [key, letters] : cases)
    EXPECT_EQ(characterMonogram(key), QString::fromUtf8(letters)) << key;
}

TEST(CharacterMonogram, ThePortraitShowsTheMonogramOfEveryCharacter) {
  for (const CharacterRow& row : characterTable) {
    const Picture portrait = characterPortrait(row.key);
    EXPECT_EQ(portrait.letters, characterMonogram(row.key)) << row.key;
    EXPECT_FALSE(portrait.letters.isEmpty()) << row.key;
    // size() counts UTF-16 units, not visible characters.
    EXPECT_LE(portrait.letters.size(), 2) << row.key;
  }
}

}  // namespace
}  // namespace lumvarro::layout
