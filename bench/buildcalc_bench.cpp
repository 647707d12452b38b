// One full stat computation, as every redraw of the main screen runs it.

#include <benchmark/benchmark.h>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/weapon_selection.h"

namespace {

// The start-up build after its first run, so the timed runs select no weapon.
BuildState defaultBuild() {
  BuildState s;
  buildcalc::buildcalc(s);
  return s;
}

// A busy build: sub stats on every piece, a full team of buffs, set and weapon passives.
BuildState busyBuild() {
  BuildState s;
  s.character = "hutao";
  s.level = 90;
  buildcalc::buildcalc(s);
  s.weaponlv = 90;
  s.eskilllv = 10;
  s.hutaoparamitaOn = true;
  s.lowHPOn = true;
  s.stat1CRpercentOn = s.stat2CDpercentOn = s.stat3EMOn = s.stat4hppercentOn = true;
  s.stat5atkpercentOn = s.stat1hpOn = s.stat2defOn = s.stat3ERpercentOn = true;
  s.stat1CRpercent = 10.5;
  s.stat2CDpercent = 21.0;
  s.stat3EM = 40;
  s.stat4hppercent = 9.9;
  s.stat5atkpercent = 5.8;
  s.stat1hp = 299;
  s.stat2def = 23;
  s.stat3ERpercent = 6.5;
  s.pyro2On = s.hydro2On = s.vsetOn = s.tena4pOn = s.nob4pOn = true;
  s.bennetqOn = s.bennetc1On = s.kujoeOn = s.kazuhatOn = s.zhonglieOn = true;
  s.monaqOn = s.shenheqOn = s.yunjinqOn = s.goroue1On = s.goroutalentOn = true;
  s.elegyfortheendbuffOn = s.freedomswornbuffOn = s.dendro2On = s.dendro2p1On = true;
  s.manualatkOn = s.manualEMOn = s.manualDMGpercentOn = s.manualresdebuffOn = true;
  s.manualatk = 100;
  s.manualEM = 50;
  s.manualDMGpercent = 15;
  s.manualresdebuff = 10;
  s.aggravateOn = s.spreadOn = true;
  return s;
}

void runBuildcalc(benchmark::State& state, BuildState s) {
  for (auto _ : state) {
    buildcalc::buildcalc(s);
    benchmark::DoNotOptimize(s.atktotal);
  }
}

void BM_BuildcalcDefaultBuild(benchmark::State& state) {
  runBuildcalc(state, defaultBuild());
}
void BM_BuildcalcBusyBuild(benchmark::State& state) {
  runBuildcalc(state, busyBuild());
}

BENCHMARK(BM_BuildcalcDefaultBuild);
BENCHMARK(BM_BuildcalcBusyBuild);

}  // namespace
