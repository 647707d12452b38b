// Opening the panel analysis, for each of the 26 characters: every card with all its rows
// computed, then the same made into the dialog's texts.

#include <benchmark/benchmark.h>

#include "app/i18n/translator.h"
#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/panel_analysis_view.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/tables/characters.h"

namespace {

BuildState buildOf(benchmark::State& state) {
  const CharacterRow& row = characterTable[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(row.key));
  BuildState s;
  s.character = std::string(row.key);
  buildcalc::buildcalc(s);
  return s;
}

void BM_PanelAnalysisGains(benchmark::State& state) {
  const BuildState s = buildOf(state);
  for (auto _ : state) {
    auto cards = lumvarro::analysis::analyse(s);
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_PanelAnalysisGains)->DenseRange(0, 25)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PanelAnalysisDialog(benchmark::State& state) {
  const BuildState s = buildOf(state);
  const lumvarro::Translator tr;
  for (auto _ : state) {
    auto view = lumvarro::analysis::buildPanelAnalysis(s, tr, QColor(Qt::darkBlue));
    benchmark::DoNotOptimize(view.cards.data());
  }
}
BENCHMARK(BM_PanelAnalysisDialog)->DenseRange(0, 25)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
