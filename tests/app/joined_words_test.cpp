/*
 * Checks when two texts are joined with a space and when they are put directly together.
 */
#include "app/i18n/joined_words.h"

#include <gtest/gtest.h>

#include "qstring_print.h"

namespace lumvarro {
namespace {

struct JoinCase {
  const char* first;
  const char* second;
  const char* joined;
};

TEST(JoinedWords, PutsASpaceOnlyBetweenWordsOfScriptsThatSeparateThem) {
  // The characters that meet decide. A closing bracket before a Latin word takes a space, while an
  // opening bracket after one, or a word after a percent sign, takes none. "Pyro " already ends in
  // a space and gets no second, and an empty side adds none.
  const JoinCase cases[] = {
      {"Physical", "Normal Attack Damage", "Physical Normal Attack Damage"},
      {"Pyro", "Vaporize", "Pyro Vaporize"},
      {"Cryo", "Melt", "Cryo Melt"},
      {"物理", "普通攻击伤害", "物理普通攻击伤害"},
      {"氷元素", "溶解", "氷元素溶解"},
      {"冰", "Melt", "冰Melt"},  // a side without spaces between its words takes none
      {"Pyro ", "Vaporize", "Pyro Vaporize"},
      {"Frostflake Arrow", "(", "Frostflake Arrow("},
      {"Spirit Soother DMG:(96.8%)", "Vaporize", "Spirit Soother DMG:(96.8%) Vaporize"},
      {"安神秘法伤害:(96.8%)", "蒸发", "安神秘法伤害:(96.8%)蒸发"},
      {":(152.7%", "Charged Aim Shoot Damage", ":(152.7%Charged Aim Shoot Damage"},
      {"", "Melt", "Melt"},
      {"Cryo", "", "Cryo"},
  };
  for (const JoinCase& c : cases) {
    EXPECT_EQ(joinedWords(QString::fromUtf8(c.first), QString::fromUtf8(c.second)),
              QString::fromUtf8(c.joined))
        << c.first << " + " << c.second;
  }
}

}  // namespace
}  // namespace lumvarro
