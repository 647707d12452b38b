// The legend above the analysis cards: what the black and the coloured figures are, shown while a
// card has a row with a second, coloured pair.

#include "dialogs/analysis/analysis_legend.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "qstring_print.h"

namespace lumvarro::analysis {
namespace {

const QColor kSecond(Qt::darkBlue);

std::vector<LegendEntry> legendOf(const char* character, const Translator& tr) {
  BuildState s;
  s.character = character;
  buildcalc::buildcalc(s);
  return analysisLegend(buildPanelAnalysis(s, tr, kSecond), tr, kSecond);
}

TEST(AnalysisLegend, NamesTheBlackAndTheColouredFiguresInTheirColours) {
  Translator tr;
  const std::vector<LegendEntry> legend = legendOf("ganyu", tr);
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0], (LegendEntry{"Black: gain with the larger bonus", QColor(Qt::black)}));
  EXPECT_EQ(legend[1].color, kSecond);
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("zh")));
  EXPECT_EQ(legendOf("ganyu", tr)[0].text, QString::fromUtf8("黑色：较大加成带来的提升"));
}

TEST(AnalysisLegend, IsLeftOutWhereNoCardHasAColouredPair) {
  Translator tr;
  for (const char* character : {"zhongli", "diy", "dehya"})
    EXPECT_TRUE(legendOf(character, tr).empty()) << character;
}

}  // namespace
}  // namespace lumvarro::analysis
