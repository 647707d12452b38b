#include "dialogs/analysis/panel_analysis_model.h"

#include "app/my_home_page_state.h"
#include "app/theme/character_themes.h"
#include "dialogs/analysis/analysis_legend.h"
#include "ui/results/element_colors.h"

namespace lumvarro::analysis {

PanelAnalysisModel::PanelAnalysisModel(MyHomePageState& home, QObject* parent)
    : QObject(parent), home_(home) {}

void PanelAnalysisModel::refresh(const BuildState& state, const Translator& tr) {
  if (shown_) rebuild(state, tr);
}

void PanelAnalysisModel::open() {
  shown_ = true;
  rebuild(home_.state(), home_.translator());
  Q_EMIT openRequested();
}

void PanelAnalysisModel::chooseCard() {
  shown_ = false;
  Q_EMIT closeRequested();
  home_.setLabel(QStringLiteral("user1"));
}

void PanelAnalysisModel::rebuild(const BuildState& state, const Translator& tr) {
  // The second candidates are written in the theme's dark primary colour, darkened where needed
  // so they stay readable on the cards.
  const QColor secondColor = results::readableText(home_.theme().darkPrimary());
  view_ = buildPanelAnalysis(state, tr, secondColor);
  cards_ = toVariant(view_.cards);
  legend_ = toVariant(analysisLegend(view_, tr, secondColor));
  Q_EMIT changed();
}

}  // namespace lumvarro::analysis
