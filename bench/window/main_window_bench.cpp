// The main window as a player meets it, offscreen with Qt's software renderer at 1920 x 1080:
// - StartupToFirstFrame: the real executable started ten times (after one warm-up start), from
//   the process's start as the kernel noted it (before the libraries load and main() runs) to its
//   first frame, with the start-up steps in between, and from the launcher's request beside it;
// - StoreToFrame/<kind>: the change script played up to 2,000 changes; per kind of change
//   (slider, toggle, sub_stat, character, language, slider_expanded: the level slider with every
//   damage group and options tile open) the median and 95th percentile of the time
//   and of the instructions from the store to the frame that shows it (refresh, polish, sync and
//   render together), and beside them the view-model refresh's own instructions; on the first
//   pass, the frames drawn after that frame until the window is quiet (bars moving), each timed
//   from its start to its swap, and their instructions; beside them the floor, the same text
//   alterations in a bare window (floor_scene.h), and our time over the floor's. Rows
//   StoreToFrame/<part> give the same for the parts of a kind with targets of their own: the level
//   slider ("level"), a character's first visit and a revisit, the first switch into a language's
//   script and a later one;
// - ResidentMemory: resident memory at the first frame and at rest after the 2,000 changes;
// - AutoSave: one save of the changed build, as the auto-save makes it every few seconds. Its
//   timer is held back during the script, so that no change is charged with a save.
//
// Instructions come from the processor's counter (perf_event_open). Where it is not offered,
// scripts/bench-instructions counts them under callgrind instead. LUMVARRO_BENCH_CHANGES names a
// file that gets one line per change; LUMVARRO_BENCH_KINDS (e.g. "character,language") plays only
// the changes of those kinds, a tenth as many, for a quick look.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <numeric>

#include "floor_scene.h"
#include "main/app_entry.h"
#include "startup_run.h"
#include "window_script_run.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

namespace lumvarro::bench {
namespace {

constexpr int kChanges = 2000;
constexpr int kStartups = 10;

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

const QSize kWindowSize(1920, 1080);

// The script is played once, then the floor of its changes; every row reads the same run.
const ScriptRun& scriptRun() {
  static const ScriptRun run = [] {
    ScriptRun played = runChangeScript(kWindowSize, kChanges);
    measureFloor(kWindowSize, played);
    return played;
  }();
  return run;
}

QString joined(const std::vector<double>& values) {
  QStringList parts;
  for (const double value : values) parts.append(QString::number(value, 'f', 3));
  return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(','));
}

// One line per change, when LUMVARRO_BENCH_CHANGES names a file.
void writeChanges(const ScriptRun& run) {
  const QString path = qEnvironmentVariable("LUMVARRO_BENCH_CHANGES");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  file.write(
      "change\tkind\taltered\tstore_to_frame_ms\tinstructions\trefresh_instructions\tframes_after\t"
      "instructions_after\tgroup\taltered_texts\tfloor_ms\tfloor_instructions\tafter_frame_ms\t"
      "label\n");
  for (std::size_t i = 0; i < run.changes.size(); ++i) {
    const ChangeMeasure& m = run.changes[i];
    file.write(
        QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11\t%12\t%13\t%14\n")
            .arg(i)
            .arg(QString::fromUtf8(kindName(m.kind)))
            .arg(m.altered ? 1 : 0)
            .arg(m.framed ? QString::number(m.storeToFrameMs, 'f', 3) : QStringLiteral("-"))
            .arg(m.frameInstructions)
            .arg(m.refreshInstructions)
            .arg(m.framesAfter)
            .arg(m.instructionsAfter)
            .arg(m.group)
            .arg(m.textsCaptured ? QString::number(m.alteredTexts.size()) : QStringLiteral("-"))
            .arg(m.floorFramed ? QString::number(m.floorMs, 'f', 3) : QStringLiteral("-"))
            .arg(m.floorInstructions)
            .arg(joined(m.afterFrameMs))
            .arg(m.label)
            .toUtf8());
  }
}

// The changes a row reports: those of a kind, or of a part of one (ChangeMeasure::group).
using ChangeFilter = std::function<bool(const ChangeMeasure&)>;

void storeToFrame(benchmark::State& state, const ChangeFilter& counted) {
  const ScriptRun& run = scriptRun();
  if (run.changes.empty()) {
    state.SkipWithError("the main window did not show");
    return;
  }
  std::vector<double> times, instructions, refresh, framesAfter, instructionsAfter;
  std::vector<double> frameMs, framesMsTotal, floorTimes, floorInstructions, alteredTexts;
  int missed = 0, unaltered = 0;
  for (const ChangeMeasure& m : run.changes) {
    if (!counted(m)) continue;
    if (m.textsCaptured) alteredTexts.push_back(static_cast<double>(m.alteredTexts.size()));
    if (m.floorFramed) {
      floorTimes.push_back(m.floorMs);
      floorInstructions.push_back(static_cast<double>(m.floorInstructions));
    }
    if (!m.altered) ++unaltered;
    if (!m.framed) {
      ++missed;
      continue;
    }
    times.push_back(m.storeToFrameMs);
    instructions.push_back(static_cast<double>(m.frameInstructions));
    refresh.push_back(static_cast<double>(m.refreshInstructions));
    if (m.followed) {
      framesAfter.push_back(m.framesAfter);
      instructionsAfter.push_back(static_cast<double>(m.instructionsAfter));
      frameMs.insert(frameMs.end(), m.afterFrameMs.begin(), m.afterFrameMs.end());
      framesMsTotal.push_back(std::accumulate(m.afterFrameMs.begin(), m.afterFrameMs.end(), 0.0));
    }
  }
  for (auto _ : state) state.SetIterationTime(percentile(times, 0.5) / 1e3);
  state.counters["changes"] = static_cast<double>(times.size() + static_cast<std::size_t>(missed));
  state.counters["frames_missed"] = missed;
  state.counters["unaltered"] = unaltered;  // changes that altered nothing: keep it 0
  state.counters["ms_median"] = percentile(times, 0.5);
  state.counters["ms_p95"] = percentile(times, 0.95);
  // The frames drawn after the change's own frame (its bars' moves), on the first pass.
  state.counters["frames_after_median"] = percentile(framesAfter, 0.5);
  state.counters["frames_after_max"] = percentile(framesAfter, 1.0);
  // Each of those frames in real time, from its start to its swap, and all of a change's together.
  state.counters["after_frame_ms_median"] = percentile(frameMs, 0.5);
  state.counters["after_frame_ms_max"] = percentile(frameMs, 1.0);
  state.counters["after_frames_ms_median"] = percentile(framesMsTotal, 0.5);
  // The floor: the same text alterations in a bare window (floor_scene.h).
  state.counters["altered_texts_median"] = percentile(alteredTexts, 0.5);
  state.counters["floor_ms_median"] = percentile(floorTimes, 0.5);
  if (!floorTimes.empty())
    state.counters["ms_over_floor"] = percentile(times, 0.5) / percentile(floorTimes, 0.5);
  if (run.hardwareCounters) {
    state.counters["after_instr_median"] = percentile(instructionsAfter, 0.5);
    state.counters["after_instr_max"] = percentile(instructionsAfter, 1.0);
    state.counters["instr_median"] = percentile(instructions, 0.5);
    state.counters["instr_p95"] = percentile(instructions, 0.95);
    state.counters["refresh_instr_median"] = percentile(refresh, 0.5);
    state.counters["refresh_instr_p95"] = percentile(refresh, 0.95);
    state.counters["floor_instr_median"] = percentile(floorInstructions, 0.5);
    if (!floorInstructions.empty())
      state.counters["instr_over_floor"] =
          percentile(instructions, 0.5) / percentile(floorInstructions, 0.5);
  } else {
    state.SetLabel("no hardware counters: see scripts/bench-instructions");
  }
}

void residentMemory(benchmark::State& state) {
  const ScriptRun& run = scriptRun();
  for (auto _ : state) state.SetIterationTime(0);
  state.counters["changes"] = static_cast<double>(run.changes.size());
  state.counters["MB_first_frame"] = run.residentMbAtFirstFrame;
  state.counters["MB_after_changes"] = run.residentMbAfterChanges;
  state.counters["idle_frames_per_s"] = run.idleFramesPerSecond;
  writeChanges(run);
}

void autoSave(benchmark::State& state) {
  const ScriptRun& run = scriptRun();
  if (!run.autoSaved) {
    state.SkipWithError("the auto-save did not write the build");
    return;
  }
  for (auto _ : state) state.SetIterationTime(run.autoSaveMs / 1e3);
  state.counters["ms"] = run.autoSaveMs;
  if (run.hardwareCounters) state.counters["instr"] = static_cast<double>(run.autoSaveInstructions);
}

void startupToFirstFrame(benchmark::State& state) {
  const std::vector<StartupSteps> runs =
      measureStartups(QStringLiteral(LUMVARRO_APP_EXECUTABLE), kStartups);
  if (runs.empty()) {
    state.SkipWithError("the app did not report its first frame");
    return;
  }
  const auto step = [&runs](const char* name) {
    std::vector<double> values;
    for (const StartupSteps& steps : runs) values.push_back(steps.at(name));
    return values;
  };
  for (auto _ : state) state.SetIterationTime(percentile(step("first_frame"), 0.5) / 1e3);
  state.counters["ms_median"] = percentile(step("first_frame"), 0.5);
  state.counters["ms_p95"] = percentile(step("first_frame"), 0.95);
  state.counters["ms_from_launch_median"] = percentile(step("first_frame_from_launch"), 0.5);
  // Where it goes (medians, from the process's start): libraries loaded and main() entered, the
  // application object, the app's context, the main window's QML, shown.
  for (const char* name : {"main", "application", "context", "qml", "shown"})
    state.counters[std::string("at_") + name + "_ms"] = percentile(step(name), 0.5);
}

void registerBenchmarks() {
  benchmark::RegisterBenchmark("StartupToFirstFrame", startupToFirstFrame)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  const auto storeToFrameRow = [](const std::string& name, ChangeFilter counted) {
    benchmark::RegisterBenchmark(("StoreToFrame/" + name).c_str(), storeToFrame, counted)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  for (const ChangeKind kind : kChangeKinds)
    storeToFrameRow(std::string(kindName(kind)),
                    [kind](const ChangeMeasure& m) { return m.kind == kind; });
  // The parts of a kind whose targets differ: the level slider among the sliders, a character's
  // first visit and a revisit, the first switch into a language's script and a later one.
  for (const char* group :
       {"level", "character_first", "character_revisit", "language_first", "language_again"})
    storeToFrameRow(group, [name = QString::fromLatin1(group)](const ChangeMeasure& m) {
      return m.group == name;
    });
  benchmark::RegisterBenchmark("ResidentMemory", residentMemory)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AutoSave", autoSave)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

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
  lumvarro::bench::registerBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
