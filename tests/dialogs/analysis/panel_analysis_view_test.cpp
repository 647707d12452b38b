// The panel analysis as shown: card sizes and frames, target lines, labels and gain texts.

#include "dialogs/analysis/panel_analysis_view.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "qstring_print.h"

namespace lumvarro::analysis {
namespace {

// Checks the texts, sizes and colours of the view data without a window. build() sets the
// character on the shared state, runs buildcalc and hands the result to buildPanelAnalysis, with
// dark blue as the colour of second candidates. The state stays in the fixture, so a test can copy
// the calculated build and alter it before making another view.
class PanelAnalysisView : public ::testing::Test {
 protected:
  // The return type is qualified because inside the fixture the bare name means the fixture
  // itself.
  lumvarro::analysis::PanelAnalysisView build(const char* character) {
    s.character = character;
    // Has to run before the view is built, so that the calculated values belong to the character
    // just set.
    buildcalc::buildcalc(s);
    return buildPanelAnalysis(s, tr, QColor(Qt::darkBlue));
  }
  BuildState s;
  Translator tr;
};

TEST_F(PanelAnalysisView, GainTextsHaveOneDecimalOrADash) {
  EXPECT_EQ(gainText(tr, 12.34), "DMG+12.3%");
  EXPECT_EQ(gainText(tr, 25.0), "DMG+25.0%");
  EXPECT_EQ(gainText(tr, 0.0), "DMG+0.0%");
  EXPECT_EQ(gainText(tr, -1.05263), "DMG+-1.1%");
  EXPECT_EQ(gainText(tr, std::nullopt), QString::fromUtf8("—"));
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("ja")));
  EXPECT_EQ(gainText(tr, 5.0), QString::fromUtf8("ダメージ+5.0%"));
}

TEST_F(PanelAnalysisView, CharactersWithoutAnAnalysisGetOneSmallCard) {
  for (const char* character : {"zhongli", "tighnari", "nilou", "cyno", "diy", "dehya"}) {
    const auto view = build(character);
    EXPECT_EQ(view.title, "Panel Analysis");
    ASSERT_EQ(view.cards.size(), 1u) << character;
    const AnalysisCardView& card = view.cards[0];
    EXPECT_TRUE(card.noAnalysis);
    EXPECT_EQ(card.width, 300);
    EXPECT_EQ(card.height, 300);
    EXPECT_TRUE(card.iconBox);
    EXPECT_EQ(card.message, "There is no panel analysis for current character");
    EXPECT_TRUE(card.rows.empty());
  }
}

TEST_F(PanelAnalysisView, TartagliaHasTheBurstCardThenTheStanceCardWithoutIcon) {
  const auto view = build("tartaglia");
  ASSERT_EQ(view.cards.size(), 2u);
  EXPECT_EQ(view.cards[0].width, 500);
  EXPECT_EQ(view.cards[0].height, 500);
  EXPECT_TRUE(view.cards[0].iconBox);
  EXPECT_EQ(view.cards[0].rows.size(), 6u);
  EXPECT_EQ(view.cards[0].targetLine, "Analysis Target:Havoc: Obliteration Melee Damage");
  EXPECT_EQ(view.cards[1].height, 300);
  EXPECT_FALSE(view.cards[1].iconBox);
  EXPECT_EQ(view.cards[1].rows.size(), 5u);
}

TEST_F(PanelAnalysisView, RowsNameTheirCandidatesAndColourTheSecond) {
  const auto view = build("ganyu");
  ASSERT_EQ(view.cards.size(), 1u);
  const auto& rows = view.cards[0].rows;
  ASSERT_EQ(rows.size(), 6u);
  // Ten labels from six rows, read row by row: two each for ATK, Crit Rate, Crit Damage and EM,
  // one each for Damage Bonus and RES debuff.
  const QStringList labels{
      "ATK+10%",          "ATK+5.8%",         "Crit Rate+10%",  "Crit Rate+3.9%", "Crit Damage+10%",
      "Crit Damage+7.8%", "Damage Bonus+10%", "RES debuff+10%", "EM+100",         "EM+23"};
  QStringList shown;
  for (const auto& row : rows)
    for (const GainCell& cell : row) {
      shown << cell.label;
      EXPECT_TRUE(cell.gain.startsWith("DMG+")) << cell.gain.toStdString();
      // The first cell is recognised by its address, which works only because both loops iterate
      // by reference; a copied cell would never equal row.front().
      EXPECT_EQ(cell.color, &cell == &row.front() ? QColor(Qt::black) : QColor(Qt::darkBlue));
    }
  EXPECT_EQ(shown, labels);
  EXPECT_EQ(view.cards[0].subtitle, "DMG EXP plus when getting following bonus");
}

TEST_F(PanelAnalysisView, HpDefAndRechargeCandidatesReadAsTheirRolls) {
  struct Case {
    const char* character;
    const char* stat;
    QStringList labels;
  };
  // Each case lists all the candidates of one stat, so a row with a single candidate, such as
  // Healing Bonus, must not gain a second.
  const Case cases[] = {
      {"kokomi", "HP", {"HP+10%", "HP+5.8%"}},
      {"kokomi", "Healing Bonus", {"Healing Bonus+10%"}},
      {"itto", "DEF", {"DEF+10%", "DEF+7.3%"}},
      {"raiden", "Energy Recharge", {"Energy Recharge+10%", "Energy Recharge+6.5%"}},
  };
  for (const Case& c : cases) {
    const auto view = build(c.character);
    QStringList shown;
    // The plus sign in the prefix keeps out labels that merely begin with the same word. A stat
    // without a row leaves the list empty and fails the comparison.
    for (const auto& row : view.cards.at(0).rows)
      for (const GainCell& cell : row)
        if (cell.label.startsWith(QLatin1String(c.stat) + QLatin1Char('+'))) shown << cell.label;
    EXPECT_EQ(shown, c.labels) << c.character;
  }
}

TEST_F(PanelAnalysisView, TargetLinesJoinTheirTwoNames) {
  EXPECT_EQ(build("yoimiya").cards[0].targetLine, "Analysis Target:Teika Fire Dance/per loop");
  // The two names meet without a space between them.
  EXPECT_EQ(build("kokomi").cards[0].targetLine, "Analysis Target:Nereid's Ascension1-Hit Damage");
  EXPECT_EQ(build("raiden").cards[0].width, 560);
}

TEST_F(PanelAnalysisView, AnImmuneEnemyShowsDashesNeverNaNOrInfinity) {
  for (const char* character : {"ganyu", "raiden", "kokomi", "nahida"}) {
    // Called only to fill s; the view it returns is dropped.
    build(character);
    BuildState immune = s;
    for (int BuildState::*res : {&BuildState::cryoRES, &BuildState::electroRES,
                                 &BuildState::hydroRES, &BuildState::dendroRES})
      immune.*res = 999;
    // The factors are set after buildcalc and it isn't run again, so the zeros reach the view as
    // they are.
    for (double BuildState::*factor : {&BuildState::cryoRESfactor, &BuildState::electroRESfactor,
                                       &BuildState::hydroRESfactor, &BuildState::dendroRESfactor})
      immune.*factor = 0.0;
    // Without damage a relative gain would be 0/0 or x/0, which is where "nan" and "inf" could
    // come from.
    immune.atktotal = 0.0;
    const auto view = buildPanelAnalysis(immune, tr, QColor(Qt::darkBlue));
    int dashes = 0;
    for (const auto& row : view.cards.at(0).rows)
      for (const GainCell& cell : row) {
        EXPECT_FALSE(cell.gain.contains("nan", Qt::CaseInsensitive)) << character;
        EXPECT_FALSE(cell.gain.contains("inf", Qt::CaseInsensitive)) << character;
        if (!cell.hasGain) {
          EXPECT_EQ(cell.gain, QString::fromUtf8("—"));
          ++dashes;
        }
      }
    // Makes sure that the dash branch above was really taken.
    EXPECT_GE(dashes, 1) << character;
  }
}

}  // namespace
}  // namespace lumvarro::analysis
