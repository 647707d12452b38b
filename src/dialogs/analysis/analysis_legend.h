#pragma once
// What the figures of the gain rows are: the black pair is the gain of the larger bonus, the
// coloured pair that of the smaller one (about one sub-stat roll). Shown above the cards while a
// card has a row with both.

#include <QColor>
#include <QString>
#include <QVariantList>
#include <array>
#include <string_view>
#include <vector>

#include "dialogs/analysis/panel_analysis_view.h"

namespace lumvarro::analysis {

namespace legend_texts {
inline constexpr std::string_view larger = "Black: gain with the larger bonus";
inline constexpr std::string_view smaller =
    "Coloured: gain with the smaller bonus (about one roll)";
inline constexpr std::array all{larger, smaller};
}  // namespace legend_texts

struct LegendEntry {
  QString text;
  QColor color;
  bool operator==(const LegendEntry&) const = default;
};

// Empty when no card shows a second pair.
std::vector<LegendEntry> analysisLegend(const PanelAnalysisView& view, const Translator& tr,
                                        const QColor& secondColor);

QVariantList toVariant(const std::vector<LegendEntry>& legend);

}  // namespace lumvarro::analysis
