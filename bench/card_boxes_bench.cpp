// Building the damage card's boxes (every box but the damage rows' content), as each keystroke in
// the card's note does: without a buff, and with many buffs, sub stats and a note.

#include <benchmark/benchmark.h>

#include "app/i18n/translator.h"
#include "dialogs/card/card_boxes.h"
#include "engine/buildcalc/buildcalc.h"

namespace {

void BM_CardBoxes(benchmark::State& state) {
  BuildState s;
  const bool busy = state.range(0) != 0;
  state.SetLabel(busy ? "buffs, sub stats and a note" : "no buff");
  if (busy) {
    s.pyro2On = s.bennetqOn = s.kazuhatOn = s.yunjinqOn = s.manualCRpercentOn = true;
    s.stat1CRpercentOn = s.stat1CDpercentOn = s.stat2atkpercentOn = s.stat3EMOn = true;
  }
  buildcalc::buildcalc(s);
  const lumvarro::Translator tr;
  const lumvarro::card::CardColours colours{QColor(0x03a9f4), QColor(0x01579b)};
  const QString note = busy ? QStringLiteral("C2 R1, vaporize team") : QString();
  for (auto _ : state) {
    auto boxes =
        lumvarro::card::cardBoxes(s, tr, colours, note, QStringLiteral("https://x.example"));
    benchmark::DoNotOptimize(boxes.data());
  }
}
BENCHMARK(BM_CardBoxes)->Arg(0)->Arg(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
