/*
 * Builds the colour legend of the analysis panel and converts it to a list of maps with "text" and
 * "color" keys.
 */
#include "dialogs/analysis/analysis_legend.h"

#include <algorithm>

#include "app/i18n/translated.h"

namespace lumvarro::analysis {

std::vector<LegendEntry> analysisLegend(const PanelAnalysisView& view, const Translator& tr,
                                        const QColor& secondColor) {
  // One row with a second entry on any card is enough to need the legend; otherwise it is empty.
  const bool secondPairShown = std::ranges::any_of(view.cards, [](const AnalysisCardView& card) {
    return std::ranges::any_of(card.rows, [](const auto& row) { return row.size() > 1; });
  });
  if (!secondPairShown) return {};
  // Black goes with the larger text, the caller's colour with the smaller.
  return {{translated(tr, legend_texts::larger), QColor(Qt::black)},
          {translated(tr, legend_texts::smaller), secondColor}};
}

QVariantList toVariant(const std::vector<LegendEntry>& legend) {
  QVariantList list;
  for (const LegendEntry& entry : legend)
    list.push_back(
        QVariantMap{{QStringLiteral("text"), entry.text}, {QStringLiteral("color"), entry.color}});
  return list;
}

}  // namespace lumvarro::analysis
