#pragma once
// The panel analysis as shown: every card's texts, already translated and formatted.

#include <QColor>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "engine/state/build_state.h"
#include "ui/common/picture.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::analysis {

struct GainCell {
  QString label;  // the stat word and the candidate's amount: "ATK+10%"
  QString gain;   // "DMG+12.3%", or "—" where the gain is not a finite number
  bool hasGain = false;
  QColor color;  // black; the second candidate of a row in the theme's dark primary colour
};

struct AnalysisCardView {
  int width = 500;
  int height = 500;
  bool noAnalysis = false;
  bool iconBox = true;
  layout::Picture icon;
  QString targetLine;  // "Analysis Target:" and the attack
  QString subtitle;
  QString message;  // the no-analysis card's text
  std::vector<std::vector<GainCell>> rows;
};

struct PanelAnalysisView {
  QString title;
  std::vector<AnalysisCardView> cards;
};

// "DMG+12.3%" for a gain in percent, one digit after the point; "—" for none.
QString gainText(const Translator& tr, std::optional<double> gain);

// The dialog for the current character; `secondColor` is the theme's dark primary colour.
PanelAnalysisView buildPanelAnalysis(const BuildState& s, const Translator& tr,
                                     const QColor& secondColor);

QVariantList toVariant(const std::vector<AnalysisCardView>& cards);

}  // namespace lumvarro::analysis
