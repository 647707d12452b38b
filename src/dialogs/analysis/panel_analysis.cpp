/*
 * Connects the analysis dialog's model to the home page for as long as this object lives, as a
 * view model and as a named route that opens it.
 */
#include "dialogs/analysis/panel_analysis.h"

#include "app/my_home_page_state.h"
#include "dialogs/analysis/analysis_legend.h"
#include "dialogs/analysis/analysis_texts.h"

namespace lumvarro {

PanelAnalysis::PanelAnalysis(MyHomePageState& home, QObject* parent)
    : QObject(parent), home_(home), dialog_(home) {
  home_.addViewModel(&dialog_);
  home_.dialogs().add(dialog_names::panelAnalysis, [this](int) { dialog_.open(); });
}

// The route's callback captures this and home was given dialog_'s address, so both are withdrawn
// before the members are destroyed; home must outlive this object.
PanelAnalysis::~PanelAnalysis() {
  home_.dialogs().remove(dialog_names::panelAnalysis);
  home_.removeViewModel(&dialog_);
}

std::vector<std::string_view> PanelAnalysis::texts() {
  std::vector<std::string_view> texts(analysis_texts::all.begin(), analysis_texts::all.end());
  texts.insert(texts.end(), analysis::legend_texts::all.begin(), analysis::legend_texts::all.end());
  return texts;
}

}  // namespace lumvarro
