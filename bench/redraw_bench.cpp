// One redraw's engine work: the full stat computation, then three damage figures per row of the
// character's damage panels.

#include <benchmark/benchmark.h>

#include <array>

#include "engine/buildcalc/buildcalc.h"
#include "engine/damage/calc_dmg.h"

namespace {

constexpr int kDamageRows = 30;  // about what one character's damage panels show
constexpr std::array kModes{CritMode::nc, CritMode::exp, CritMode::c};

void BM_RedrawEngineWork(benchmark::State& state) {
  BuildState s;
  buildcalc::buildcalc(s);
  for (auto _ : state) {
    buildcalc::buildcalc(s);
    double sum = 0.0;
    for (int row = 0; row < kDamageRows; ++row) {
      const std::array terms{BaseSectionItem(s.ganyuFrostflakeArrowDMG + row, TermType::allatk)};
      for (CritMode mode : kModes)
        sum += calcDMG(s, terms, {}, Element::cryo, AttackKind::charged, mode);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RedrawEngineWork);

}  // namespace
