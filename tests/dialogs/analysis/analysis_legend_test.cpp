// The legend above the analysis cards: what the black and the coloured figures are, shown while a
// card has a row with a second, coloured pair.

#include "dialogs/analysis/analysis_legend.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "app/theme/character_themes.h"
#include "dialogs/analysis/panel_analysis_model.h"
#include "engine/buildcalc/buildcalc.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "ui/results/element_colors.h"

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

// Every text of the dialog reads at 4.5:1 on its cards and on white in every theme: the second
// candidates and their legend take the theme's dark primary colour, darkened as far as it must be.
TEST(AnalysisColours, EveryTextReadsInEveryTheme) {
  testing::HomeFixture fixture;
  PanelAnalysisModel model(fixture.home);
  int coloured = 0;
  for (std::size_t id = 0; id < characterThemes.size(); ++id) {
    fixture.theme.setThemeId(static_cast<int>(id));
    fixture.home.state().character = std::string(characterThemes[id].character);
    buildcalc::buildcalc(fixture.home.state());
    model.open();
    std::vector<QColor> colours;
    for (const AnalysisCardView& card : model.view().cards)
      for (const auto& row : card.rows)
        for (const GainCell& cell : row) colours.push_back(cell.color);
    for (const QVariant& entry : model.legend())
      colours.push_back(entry.toMap().value(QStringLiteral("color")).value<QColor>());
    for (const QColor& colour : colours) {
      coloured += colour != QColor(Qt::black);
      for (const QColor& background : results::lightBackgrounds())
        EXPECT_GE(results::contrastRatio(colour, background), results::kReadableContrast)
            << characterThemes[id].character << " " << colour.name().toStdString() << " on "
            << background.name().toStdString();
    }
  }
  EXPECT_GT(coloured, 26);  // the second candidates of many themes
}

}  // namespace
}  // namespace lumvarro::analysis
