// The card's header texts and pictures and its stat panel's rows.

#include "dialogs/card/card_header.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "qstring_print.h"

namespace lumvarro::card {
namespace {

class CardHeader : public ::testing::Test {
 protected:
  // Built anew on each call, so a change a test makes to s shows in its next text() or picture()
  // call. QColor takes a plain RGB number as opaque.
  CardInputs inputs() const { return {s, tr, {QColor(0x03a9f4), QColor(0x0277bd)}, {}, {}}; }
  QString text(HeaderText which) const {
    return headerText(inputs(), which).value("text").toString();
  }
  QVariantMap picture(HeaderPicture which) const {
    return headerPicture(inputs(), which).value("picture").toMap();
  }
  BuildState s;
  Translator tr;
};

TEST_F(CardHeader, TextsJoinTheirLetterAndNumber) {
  s.Constellation = 0;
  s.level = 90;
  s.weaponref = 1;
  s.weaponlv = 90;
  s.normalatklv = 10;
  s.eskilllv = 13;
  s.eburstlv = 1;
  // The comparison is case sensitive: the character's level reads "Lv 90" and the weapon's "LV
  // 90". Constellation 0 still gives "C0" rather than nothing.
  const std::vector<std::pair<HeaderText, const char*>> cases{
      {HeaderText::constellation, "C0"}, {HeaderText::level, "Lv 90"},
      {HeaderText::refinement, "R1"},    {HeaderText::weaponLevel, "LV 90"},
      {HeaderText::letterA, "A"},        {HeaderText::normalLevel, "10"},
      {HeaderText::letterE, "E"},        {HeaderText::skillLevel, "13"},
      {HeaderText::letterQ, "Q"},        {HeaderText::burstLevel, "1"}};
  for (const auto& [which, expected] : cases) EXPECT_EQ(text(which), expected);
}

TEST_F(CardHeader, TextStylesFollowTheirKind) {
  const QVariantMap big = headerText(inputs(), HeaderText::constellation);
  EXPECT_EQ(big.value("size").toDouble(), 50);
  // The line height is 1.1 times the size: 50 gives 55.
  EXPECT_DOUBLE_EQ(big.value("lineHeight").toDouble(), 55);
  EXPECT_TRUE(big.value("bold").toBool());
  EXPECT_EQ(big.value("color").value<QColor>(), QColor(255, 255, 255, 255));
  const QVariantMap letter = headerText(inputs(), HeaderText::letterQ);
  EXPECT_EQ(letter.value("size").toDouble(), 90);
  // Alpha 102 is 40% of 255, so the letters behind the talent levels are see-through while the
  // constellation text is opaque.
  EXPECT_EQ(letter.value("color").value<QColor>().alpha(), 102);
  EXPECT_EQ(headerText(inputs(), HeaderText::level).value("size").toDouble(), 15);
}

TEST_F(CardHeader, PicturesOfThePortraitTheWeaponAndTheSets) {
  s.character = "hutao";
  const QVariantMap splash = picture(HeaderPicture::splash);
  EXPECT_EQ(splash.value("source").toString(), "");
  EXPECT_EQ(splash.value("letters").toString(), "HT");
  // "dark" sits beside "picture" in the outer map, so it is read from headerPicture() and not
  // through the picture() helper.
  EXPECT_TRUE(headerPicture(inputs(), HeaderPicture::splash).value("dark").toBool());

  s.weapon = "bow";  // the custom bow shows its type's picture
  EXPECT_TRUE(
      picture(HeaderPicture::weapon).value("source").toString().endsWith("weapons/bow.svg"));
  EXPECT_FALSE(headerPicture(inputs(), HeaderPicture::weapon).value("dark").toBool());

  s.artifactAselect = "witch";
  s.artifactBselect = "witch";
  EXPECT_TRUE(picture(HeaderPicture::setA).value("source").toString().endsWith("sets/witch.svg"));
  // With the same set chosen twice, the whole maps must match, not just their sources.
  EXPECT_EQ(picture(HeaderPicture::setB), picture(HeaderPicture::setA));

  // An unknown weapon key falls back to the placeholder picture.
  s.weapon = "no such weapon";
  EXPECT_TRUE(
      picture(HeaderPicture::weapon).value("source").toString().endsWith("placeholder.svg"));
}

TEST_F(CardHeader, StatRowsRoundWholeOrToOneDecimalHalvesAwayFromZero) {
  // These are exact ties in binary, so they show the rounding rule: 2450.5 gives 2451 and 1536.5
  // gives 1537, where rounding halves to even would give 2450 and 1536. Likewise 12.25 gives 12.3,
  // not 12.2.
  s.atktotal = 2450.5;
  s.atkbase = 914;
  s.atkbonus = 1536.5;
  s.hptotal = 15552.49;
  s.hpbase = 15552;
  // Just under a half rounds down, so the bonus reads 0 and the total 15552.
  s.hpbonus = 0.49;
  s.deftotal = 0;
  s.defbase = 0;
  s.defbonus = 0;
  s.ERtotal = 100;
  s.CRtotal = 12.25;
  s.CDtotal = 50;
  s.EMtotal = 187;
  const QList<QStringList> expected{
      {"ATK", "2451", "914 + 1537"},
      {"HP", "15552", "15552 + 0"},
      {"DEF", "0", "0 + 0"},
      {"Energy Recharge", "100.0%", ""},
      {"Critical Rate", "12.3%", ""},
      {"Critical Damage", "50.0%", ""},
      {"Elemental Mastery", "187", ""},
  };
  QList<QStringList> shown;
  // Reduces each row to its three texts. A missing key yields an empty string, so a row without a
  // breakdown matches "" in the expected list.
  for (const QVariant& row : statPanel(inputs()).value("rows").toList()) {
    const QVariantMap texts = row.toMap();
    shown.append({texts.value("label").toMap().value("text").toString(),
                  texts.value("value").toMap().value("text").toString(),
                  texts.value("breakdown").toMap().value("text").toString()});
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(CardHeader, StatPanelSpreadsItsRowsAndShrinksOnlyTheLowerLabels) {
  const QVariantList rows = statPanel(inputs()).value("rows").toList();
  // Must hold before first() and last(), which need a list that is not empty.
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows.first().toMap().value("top").toDouble(), 0);
  EXPECT_DOUBLE_EQ(rows.last().toMap().value("top").toDouble(), 380 - 45);
  for (int i = 0; i < rows.size(); ++i) {
    const QVariantMap row = rows.at(i).toMap();
    // Rows 0 to 2 are ATK, HP and DEF, which carry a breakdown and have label width 0; rows 3 to 6
    // have width 170 and no breakdown. Reordering the rows breaks these index checks.
    EXPECT_EQ(row.value("labelWidth").toDouble(), i < 3 ? 0 : 170) << i;
    EXPECT_EQ(row.value("hasBreakdown").toBool(), i < 3) << i;
    EXPECT_EQ(row.value("labelAtTop").toBool(), i == 0) << i;
  }
  const QVariantMap breakdown = rows.first().toMap().value("breakdown").toMap();
  EXPECT_EQ(breakdown.value("size").toDouble(), 15);
  EXPECT_FALSE(breakdown.value("bold").toBool());
  // Half of 255 is 127.5, which rounds to 128.
  EXPECT_EQ(breakdown.value("color").value<QColor>().alpha(), 128);
}

}  // namespace
}  // namespace lumvarro::card
