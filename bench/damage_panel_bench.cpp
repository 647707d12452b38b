// One redraw's engine work for the Normal ATK DMG Panel: the stat computation, then the figures of
// every row of a character's block and of the weapon rows.

#include <benchmark/benchmark.h>

#include "engine/buildcalc/buildcalc.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/damage_rows.h"

namespace {

using lumvarro::layout::normal_atk::normalAtkBlocks;
using lumvarro::layout::normal_atk::weaponProcRows;

void BM_NormalAtkBlockRedraw(benchmark::State& state, const char* character) {
  BuildState s;
  s.character = character;
  buildcalc::buildcalc(s);
  const lumvarro::damage::DamageBlock* block = lumvarro::damage::blockOf(s, normalAtkBlocks());
  if (!block) {
    state.SkipWithError("no block");
    return;
  }
  std::size_t rows = 0;
  for (auto _ : state) {
    buildcalc::buildcalc(s);
    const auto figures = lumvarro::damage::blockFigures(s, block->rows);
    const auto weapons = lumvarro::damage::blockFigures(s, weaponProcRows());
    rows = figures.size() + weapons.size();
    benchmark::DoNotOptimize(figures.data());
    benchmark::DoNotOptimize(weapons.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
// "diy" has the most rows (36, each with three figures); Zhongli's loop of nine hits and
// Ganyu's summed Melt row are the heaviest single rows.
BENCHMARK_CAPTURE(BM_NormalAtkBlockRedraw, diy, "diy");
BENCHMARK_CAPTURE(BM_NormalAtkBlockRedraw, zhongli, "zhongli");
BENCHMARK_CAPTURE(BM_NormalAtkBlockRedraw, ganyu, "ganyu");

}  // namespace
