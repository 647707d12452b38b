// The main window driven offscreen through the fixed change script: per change, the instructions
// of the view-model refresh and the time from the store to the frame that shows it; and the time
// from start-up to the first frame. Rendering is Qt's software renderer at 1920 x 1080.
//
// Instructions come from the processor's counter (perf_event_open). Where it is not offered,
// scripts/bench-refresh-instructions counts them under callgrind instead.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "main/app_entry.h"
#include "window_script_run.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

namespace lumvarro::bench {
namespace {

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// One line per change, when LUMVARRO_BENCH_CHANGES names a file.
void writeChanges(const ScriptRun& run) {
  const QString path = qEnvironmentVariable("LUMVARRO_BENCH_CHANGES");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  file.write("change\tstore_to_frame_ms\trefresh_instructions\n");
  for (const ChangeMeasure& m : run.changes)
    file.write(QStringLiteral("%1\t%2\t%3\n")
                   .arg(m.label)
                   .arg(m.framed ? QString::number(m.storeToFrameMs, 'f', 3) : QStringLiteral("-"))
                   .arg(m.refreshInstructions)
                   .toUtf8());
}

void BM_MainWindowChangeScript(benchmark::State& state) {
  ScriptRun run;
  for (auto _ : state) {
    run = runChangeScript(QSize(1920, 1080));
    if (run.changes.empty()) {
      state.SkipWithError("the main window did not show");
      return;
    }
    double total = 0;
    for (const ChangeMeasure& m : run.changes) total += m.storeToFrameMs / 1e3;
    state.SetIterationTime(total);
  }
  std::vector<double> frameTimes;
  std::vector<double> instructions;
  int missed = 0;
  for (const ChangeMeasure& m : run.changes) {
    if (m.framed)
      frameTimes.push_back(m.storeToFrameMs);
    else
      ++missed;
    instructions.push_back(static_cast<double>(m.refreshInstructions));
  }
  state.counters["changes"] = static_cast<double>(run.changes.size());
  state.counters["frames_missed"] = missed;
  state.counters["startup_to_first_frame_ms"] = run.startupToFirstFrameMs;
  state.counters["idle_frames_per_s"] = run.idleFramesPerSecond;
  state.counters["store_to_frame_median_ms"] = percentile(frameTimes, 0.5);
  state.counters["store_to_frame_p95_ms"] = percentile(frameTimes, 0.95);
  if (run.hardwareCounters) {
    state.counters["refresh_instructions_mean"] =
        std::accumulate(instructions.begin(), instructions.end(), 0.0) /
        static_cast<double>(instructions.size());
    state.counters["refresh_instructions_median"] = percentile(instructions, 0.5);
    state.counters["refresh_instructions_max"] = percentile(instructions, 1.0);
  } else {
    state.SetLabel("no hardware counters: see scripts/bench-refresh-instructions");
  }
  writeChanges(run);
}
BENCHMARK(BM_MainWindowChangeScript)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumvarro::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  benchmark::Initialize(&argc, argv);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("LumvarroBench"));
  QGuiApplication::setApplicationName(QStringLiteral("LumvarroBench"));
  QStandardPaths::setTestModeEnabled(true);  // never the user's own files
  lumvarro::prepareQuickStyle();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
