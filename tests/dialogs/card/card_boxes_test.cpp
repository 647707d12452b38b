// The damage card's boxes: how many, where they stand and in which order, the footer's lines and
// the texts they translate.

#include "dialogs/card/card_boxes.h"

#include <gtest/gtest.h>

#include <QRectF>

#include "app/i18n/translator.h"
#include "dialogs/card/card_boxes_footer.h"
#include "qstring_print.h"

namespace lumvarro::card {
namespace card_boxes_test {

// QColor takes a plain RGB number as opaque, so the zero high byte of these literals does not make
// the colours transparent.
const CardColours kColours{QColor(0x03a9f4), QColor(0x0277bd)};
const QString kWebsite = QStringLiteral("https://maker.example");

class CardBoxes : public ::testing::Test {
 protected:
  // Builds the list anew from the current `s` and `tr`, so a test sets the build's fields and the
  // language first; a list taken earlier keeps its old content.
  std::vector<CardBox> boxes() const { return cardBoxes(s, tr, kColours, {}, kWebsite); }
  // The index of the first box drawn by `view`, or -1.
  static int indexOf(const std::vector<CardBox>& boxes, const char* view) {
    // The first match wins: the logo view stands at 28 and 29 in the list without buffs, so a
    // search for it would not reach the small logo.
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].view == QLatin1String(view)) return static_cast<int>(i);
    // A caller has to rule out -1 before indexing with [], because the cast to std::size_t turns
    // it into a huge index.
    return -1;
  }
  BuildState s;
  Translator tr;
};

TEST_F(CardBoxes, ThirtyBoxesWithoutAnActiveBuffAndTwentyNineWithOne) {
  s.buffsactive = false;
  const std::vector<CardBox> quiet = boxes();
  // The size is asserted, not just expected, because the unchecked [24] and [25] below would read
  // past a shorter list.
  ASSERT_EQ(quiet.size(), 30u);
  // The notice lies under the buffs panel, in a band as wide as the panel.
  EXPECT_EQ(quiet[24].view, "CardTextBox.qml");
  EXPECT_EQ(quiet[24].top, 480);
  EXPECT_EQ(quiet[24].left, 420);
  EXPECT_EQ(quiet[24].width, 660);
  EXPECT_EQ(quiet[24].content.value("text").toString(), "No buffs have been selected");
  EXPECT_EQ(quiet[25].view, "CardBuffsBox.qml");

  // With a buff active the notice drops out of the middle of the list, so the boxes behind it move
  // down by one: the buffs panel goes from 25 to 24.
  s.buffsactive = true;
  const std::vector<CardBox> buffed = boxes();
  ASSERT_EQ(buffed.size(), 29u);
  EXPECT_EQ(buffed[24].view, "CardBuffsBox.qml");
  // A box without a "text" entry yields an empty string here and passes, so the loop can run over
  // boxes of any kind.
  for (const CardBox& box : buffed)
    EXPECT_NE(box.content.value("text").toString(), "No buffs have been selected");
}

TEST_F(CardBoxes, BoxesStandWhereTheCardPlacesThem) {
  struct Place {
    // The index counts in the list without an active buff, notice included; with a buff, entries
    // above 24 would be one too high.
    int index;
    const char* view;
    // Top comes before left, the reverse of the usual x, y order. For example, box 22 starts at
    // left 730 and is 170 wide, so it ends at 900, 10 short of the rank box at 910.
    double top, left, width, height;
  };
  const std::vector<Place> places{
      {0, "CardPictureBox.qml", 10, 10, 400, 400},
      {1, "CardTextBox.qml", 10, 20, 0, 0},
      {3, "CardPictureBox.qml", 420, 10, 260, 270},
      {7, "CardPictureBox.qml", 560, 280, 130, 130},
      {14, "CardPanelBox.qml", 700, 283, 126, 90},
      {16, "CardTextBox.qml", 735, 332, 0, 0},
      {17, "CardStatPanelBox.qml", 10, 420, 300, 400},
      {18, "CardArtifactBox.qml", 10, 730, 170, 126},
      {22, "CardArtifactBox.qml", 282, 730, 170, 126},
      {23, "CardRankBox.qml", 282, 910, 170, 126},
      {26, "CardDamageBox.qml", 560, 420, 660, 130},
      {27, "CardFooterBox.qml", 700, 420, 660, 90},
      {28, "CardLogoBox.qml", 710, 720, 300, 70},
      {29, "CardLogoBox.qml", 735, 1010, 30, 30},
  };
  const std::vector<CardBox> all = boxes();
  for (const Place& place : places) {
    const CardBox& box = all.at(static_cast<std::size_t>(place.index));
    EXPECT_EQ(box.view, QLatin1String(place.view)) << place.index;
    EXPECT_EQ(box.top, place.top) << place.index;
    EXPECT_EQ(box.left, place.left) << place.index;
    EXPECT_EQ(box.width, place.width) << place.index;
    EXPECT_EQ(box.height, place.height) << place.index;
  }
}

TEST_F(CardBoxes, TheDamageBoxFollowsTheBuffsPanelWithEmptyContent) {
  for (const bool active : {false, true}) {
    s.buffsactive = active;
    const std::vector<CardBox> all = boxes();
    const int damage = indexOf(all, "CardDamageBox.qml");
    // Greater than 0 rather than at least 0, because the next line reads the box before this one.
    ASSERT_GT(damage, 0);
    EXPECT_EQ(all[static_cast<std::size_t>(damage - 1)].view, "CardBuffsBox.qml");
    EXPECT_TRUE(all[static_cast<std::size_t>(damage)].content.isEmpty());
    EXPECT_EQ(all.back().view, "CardLogoBox.qml");
  }
}

TEST_F(CardBoxes, TheFooterNamesTheCardTheAppTheCharacterAndTheWebsite) {
  s.character = "hutao";
  s.appversion = "2.6";
  // The version follows the character's translated name without a space, hence "Hu Tao2.6".
  EXPECT_EQ(footerLines(s, tr, kWebsite),
            (FooterLines{"Character Damage Card Made by Lumvarro ver Hu Tao2.6",
                         "\"Lumvarro Genshin\"", "https://maker.example"}));
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("zh")));
  const FooterLines zh = footerLines(s, tr, kWebsite);
  EXPECT_EQ(zh.byline, QString::fromUtf8("角色伤害卡片 制作于 Lumvarro 伤害计算器 ver 胡桃2.6"));
  EXPECT_EQ(zh.search, QString::fromUtf8("\"Lumvarro 伤害计算器 原神\""));
}

// The profile-service badge is captioned in the card's language, inside the badge.
TEST_F(CardBoxes, TheProfileServiceLogoIsCaptionedInTheCurrentLanguage) {
  for (const auto& [language, caption] :
       {std::pair{"en", "Profile data"}, std::pair{"zh", "档案数据"},
        std::pair{"ja", "プロフィール"}}) {
    ASSERT_TRUE(tr.setLanguage(QString::fromLatin1(language)));
    const std::vector<CardBox> all = boxes();
    // The service badge is the last box but one. Counting from the end keeps this independent of
    // the notice, which shifts the indexes from the front.
    const QVariantMap service = all.at(all.size() - 2).content;
    EXPECT_EQ(service.value("caption").toMap().value("text").toString(),
              QString::fromUtf8(caption));
    // The caption's place is measured from the badge's own corner, not the card's, so it is held
    // against a 300 by 70 rectangle at 0, 0.
    const QRectF place = service.value("captionPlace").toRectF();
    EXPECT_TRUE(QRectF(0, 0, 300, 70).contains(place)) << language;
    EXPECT_FALSE(all.back().content.contains("caption"));  // the small logo has none
  }
}

TEST_F(CardBoxes, TheFooterShowsTheWebsiteOfTheBuildSettings) {
  // Leaves out the website argument, so the footer falls back to the default address. A missing
  // footer box makes at() throw, as -1 becomes an index out of range.
  const std::vector<CardBox> all = cardBoxes(s, tr, kColours, {});
  const QVariantMap footer =
      all.at(static_cast<std::size_t>(indexOf(all, "CardFooterBox.qml"))).content;
  EXPECT_TRUE(footer.value("website").toMap().value("text").toString().startsWith("https://"));
  EXPECT_TRUE(footer.value("searchIcon").toMap().value("source").toString().endsWith("search.svg"));
}

TEST_F(CardBoxes, EveryTranslatedTextHasAnEntryInEachLanguage) {
  for (const QString& code : Translator::supportedLanguages()) {
    const QHash<QString, QString> table = Translator::loadTable(code);
    for (std::string_view text : boxTexts()) {
      // A string_view need not end in a zero byte, so the length is passed along.
      const QString key = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      // QHash::value returns an empty string for a missing key, so an absent entry and a blank
      // translation both fail here.
      EXPECT_FALSE(table.value(key).isEmpty()) << code.toStdString() << ": " << text;
    }
  }
}

}  // namespace card_boxes_test
}  // namespace lumvarro::card
