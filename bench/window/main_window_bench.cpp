// The main window as a player meets it, on the display and renderer Qt picks (on a desktop, and
// under xvfb-run, OpenGL through Qt's RHI: Mesa's llvmpipe where there is no GPU), at 1920 x 1080.
// Run it through scripts/bench-window. It prints:
// - the renderer and render loop in use;
// - per kind of change of the change script (slider, toggle, sub_stat, character, language,
//   slider_expanded: the level slider with every damage group and options tile open) and per part
//   of one (level; character_first and character_revisit; language_first, the first switch into a
//   script, and language_again), played up to 2,000 changes: the median and 95th percentile of the
//   GUI thread's CPU from the store until it hands the frame over, the render thread's CPU for
//   that frame and the wall time from the store to the swapped frame (frame_clock.h); beside them
//   the same of the two floors (floor_scene.h: the fair one over a static scene of the app's size,
//   the bare one), played right after each change, and our figures over the floors'; a frame with
//   nothing changed (`unchanged`) on a row of its own;
// - after each change of the script's first pass, when the process is quiet again and the CPU it
//   took after the frame until then, the first switches into Chinese and Japanese listed apart;
// - resident memory after the changes (the script played again in a process of its own, without
//   the floor), on this renderer beside a bare window's and on Qt's software renderer offscreen;
//   one auto-save, and start-up from the process's start to
//   its first frame (the real executable, started again and again).
//
// Environment: LUMVARRO_BENCH_QUICK=1 plays the script once (about 300 changes) and starts the
// app 3 times; LUMVARRO_BENCH_KINDS (e.g. "character,language") plays only the changes of those
// kinds, a tenth as many; LUMVARRO_BENCH_STARTUPS sets the number of starts (0: none);
// LUMVARRO_BENCH_OTHER_APP names another build of the app executable whose start-ups are timed
// in turn with this one's; LUMVARRO_BENCH_CHANGES names a file that gets one line per change.
// LUMVARRO_BENCH_OTHER_BENCH names another build's lumvarro_window_bench, whose change script is
// played in turn with this one's, a pass of each (at least LUMVARRO_BENCH_ROUNDS, default 3),
// and printed beside it (other_build.h). LUMVARRO_BENCH_PASS_ONLY=1 (set for that other bench)
// plays the script with its floors, writes the per-change file and ends; with
// LUMVARRO_BENCH_FOLLOW_QUIET=1 its first pass waits after each change until the process is
// quiet.

#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "floor_scene.h"
#include "main/app_entry.h"
#include "other_build.h"
#include "report.h"
#include "run_support.h"
#include "startup_run.h"
#include "window_script_run.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

namespace {

int numberFromEnvironment(const char* name, int otherwise) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : otherwise;
}

constexpr QSize kWindowSize(1920, 1080);

// Resident memory measured in a process of its own, started with `variables` set, which prints
// "resident <first frame> <after> <anonymous after> <font files after> <changes>".
lumvarro::bench::ResidentMemory residentInChild(
    const std::vector<std::pair<const char*, const char*>>& variables) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : variables)
    environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {});
  if (!child.waitForFinished(30 * 60 * 1000)) return {};
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 6 && fields[0] == "resident")
      return {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(),
              fields[4].toDouble(), fields[5].toInt()};
  }
  return {};
}

// The bare floor window alone, at rest after its first frame: what any Qt Quick window of this
// size costs on this renderer (libraries, the renderer's own buffers).
int printBareWindowMemory() {
  const lumvarro::bench::FloorWindow floor(kWindowSize);
  lumvarro::bench::idle(2000);
  const double resident = lumvarro::bench::residentMegabytes();
  std::printf("resident %.1f %.1f %.1f %.1f 0\n", resident, resident,
              lumvarro::bench::residentMegabytes("RssAnon"), lumvarro::bench::fontFilesMegabytes());
  return floor.shown() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "No display: run it through scripts/bench-window (under xvfb-run).\n");
    return 1;
  }
  using namespace lumvarro::bench;
  const bool quick = qEnvironmentVariableIntValue("LUMVARRO_BENCH_QUICK") == 1;
  const int changes = quick ? 1 : 2000;
  const int startups = numberFromEnvironment("LUMVARRO_BENCH_STARTUPS", quick ? 3 : 10);
  const QString otherApp = qEnvironmentVariable("LUMVARRO_BENCH_OTHER_APP");

  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("LumvarroBench"));
  QGuiApplication::setApplicationName(QStringLiteral("LumvarroBench"));
  QStandardPaths::setTestModeEnabled(true);  // never the user's own files
  lumvarro::prepareQuickStyle();

  if (qEnvironmentVariableIntValue("LUMVARRO_BENCH_MEMORY_FLOOR") == 1)
    return printBareWindowMemory();
  if (qEnvironmentVariableIntValue("LUMVARRO_BENCH_MEMORY_ONLY") == 1) {
    ScriptOptions options;
    options.minChanges = changes;
    options.withFloor = false;
    const ScriptRun run = runChangeScript(kWindowSize, options);
    std::printf("resident %.1f %.1f %.1f %.1f %zu\n", run.residentMbAtFirstFrame,
                run.residentMbAfterChanges, run.anonymousMbAfterChanges,
                run.fontFilesMbAfterChanges, run.changes.size());
    return run.shown ? 0 : 1;
  }
  ScriptOptions options;
  options.minChanges = changes;
  if (qEnvironmentVariableIntValue("LUMVARRO_BENCH_PASS_ONLY") == 1) {
    options.followFirstPass = qEnvironmentVariableIntValue("LUMVARRO_BENCH_FOLLOW_QUIET") == 1;
    const ScriptRun run = runChangeScript(kWindowSize, options);
    writeChanges(run);
    return run.shown ? 0 : 1;
  }
  std::optional<OtherBuild> other;
  const QString loadAtStart = loadAverage();
  if (const QString otherBench = qEnvironmentVariable("LUMVARRO_BENCH_OTHER_BENCH");
      !otherBench.isEmpty()) {
    other.emplace(otherBench);
    options.minPasses = numberFromEnvironment("LUMVARRO_BENCH_ROUNDS", 3);
    options.afterPass = [&other](int pass) {
      if (!other->playPass(pass == 1))
        std::fprintf(stderr, "The other build's bench wrote no changes.\n");
    };
  }
  const ScriptRun run = runChangeScript(kWindowSize, options);
  if (!run.shown) {
    std::fprintf(stderr, "The main window did not show.\n");
    return 1;
  }
  printRenderer(run);
  printChanges(run);
  if (other) printBesideOther(run, *other, loadAtStart);
  printQuiet(run);
  writeChanges(run);
  // The app alone (the floor's window would add its glyphs and buffers), on this renderer and on
  // Qt's software renderer offscreen, where the earlier figure was measured; beside it a bare
  // window on this renderer.
  MemoryRuns memory;
  memory.app = residentInChild({{"LUMVARRO_BENCH_MEMORY_ONLY", "1"}});
  memory.bareWindow = residentInChild({{"LUMVARRO_BENCH_MEMORY_FLOOR", "1"}});
  memory.appSoftware =
      residentInChild({{"LUMVARRO_BENCH_MEMORY_ONLY", "1"}, {"QT_QPA_PLATFORM", "offscreen"}});
  printMemory(memory, run);
  if (startups > 0) {
    std::vector<QString> executables{QStringLiteral(LUMVARRO_APP_EXECUTABLE)};
    std::vector<const char*> names{"this"};
    if (!otherApp.isEmpty()) {
      executables.push_back(otherApp);
      names.push_back("other");
      std::printf("\nother: %s", otherApp.toUtf8().constData());
    }
    printStartups(names, measureStartups(executables, startups));
  }
  return 0;
}
