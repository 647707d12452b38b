#include "dialogs/analysis/panel_analysis_model.h"

#include "app/my_home_page_state.h"
#include "app/theme/character_themes.h"

namespace lumvarro::analysis {

PanelAnalysisModel::PanelAnalysisModel(MyHomePageState& home, QObject* parent)
    : QObject(parent), home_(home) {}

void PanelAnalysisModel::refresh(const BuildState& state, const Translator& tr) {
  if (shown_) rebuild(state, tr);
}

void PanelAnalysisModel::open() {
  shown_ = true;
  rebuild(home_.state(), home_.translator());
  emit openRequested();
}

void PanelAnalysisModel::chooseCard() {
  shown_ = false;
  emit closeRequested();
  home_.setLabel(QStringLiteral("user1"));
}

void PanelAnalysisModel::rebuild(const BuildState& state, const Translator& tr) {
  view_ = buildPanelAnalysis(state, tr, home_.theme().darkPrimary());
  cards_ = toVariant(view_.cards);
  emit changed();
}

}  // namespace lumvarro::analysis
