// Opening the panel analysis: every card of one character with all its rows computed, for each of
// the 26 characters.

#include <benchmark/benchmark.h>

#include "dialogs/analysis/analysis_cards.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/tables/characters.h"

namespace {

void BM_PanelAnalysis(benchmark::State& state) {
  const CharacterRow& row = characterTable[static_cast<std::size_t>(state.range(0))];
  BuildState s;
  s.character = std::string(row.key);
  buildcalc::buildcalc(s);
  for (auto _ : state) {
    auto cards = lumvarro::analysis::analyse(s);
    benchmark::DoNotOptimize(cards.data());
  }
  state.SetLabel(std::string(row.key));
}
BENCHMARK(BM_PanelAnalysis)->DenseRange(0, 25)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
