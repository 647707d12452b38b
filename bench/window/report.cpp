/*
 * Prints the bench's tables from a finished ScriptRun and writes its per-change file. The change
 * table and the quiet table both walk the list from rows(), named filters for the kinds and then
 * the groups; for each one they gather the matching changes' values into vectors, from which
 * percentile() picks. Goals appear in the text as met or MISSED and do not affect the program's
 * exit code. The functions keep no state between them. The file from writeChanges() is in the form
 * that readChangeLines() in other_build.cpp parses by column name.
 */
#include "report.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "run_support.h"

namespace lumvarro::bench {
namespace {

// Resident memory after the script measured before this benchmark (on the software renderer
// offscreen), and the goal for it.
constexpr double kEarlierResidentMb = 167;
// Held against the run on the software renderer alone; printMemory() gives no verdict on the
// figures of the other renderer.
constexpr double kResidentGoalMb = 110;
// How soon the process is quiet after a change, and how long a change's bars move.
constexpr double kQuietGoalMs = 500;
// Used in the printed explanation only. The verdict in printQuiet() rests on the measured last
// frame, so changing this number does not move it.
constexpr double kBarMotionMs = 500;
// The most CPU the process may take after a change's frame, a first switch into a script too.
constexpr double kCpuAfterFrameGoalMs = 300;

// Works on a copy, since it sorts. An empty list gives 0, which ratio() then takes as having no
// floor.
double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Rounds to the nearest index. With 10 values the median is 0.5 * 9 + 0.5 = 5, the upper of the
  // two middle ones, and the 95th percentile is 0.95 * 9 + 0.5 = 9.05, cut to 9, the largest. The
  // median in other_build.cpp takes the lower middle value, so the two tables can differ a little
  // for the same changes.
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Thirteen characters wide while both numbers fit in six, which matches the %-13s headings in
// printChanges(); a change of format here needs the same change there.
std::string medianP95(const std::vector<double>& values) {
  char cell[32];
  std::snprintf(cell, sizeof cell, "%6.1f/%-6.1f", percentile(values, 0.5),
                percentile(values, 0.95));
  return cell;
}

// When no floor of a row drew a frame, its percentile is 0 and a dash is printed instead of a
// division by zero.
std::string ratio(double ours, double floor) {
  char cell[16];
  if (floor <= 0) return "     -";
  std::snprintf(cell, sizeof cell, "%6.2f", ours / floor);
  return cell;
}

using ChangeFilter = std::function<bool(const ChangeMeasure&)>;

// The name is kept as a bare pointer and printed with %s, so the text must end in a null and
// outlive the row.
struct Row {
  const char* name;
  ChangeFilter counted;
};

// The kinds of change, then the parts of a kind whose waits differ.
std::vector<Row> rows() {
  // A change that belongs to a listed group passes two filters, its kind's and its group's, so the
  // counts of the rows do not add up to the number of changes.
  std::vector<Row> all;
  for (const ChangeKind kind : kChangeKinds)
    all.push_back(
        {kindName(kind).data(), [kind](const ChangeMeasure& m) { return m.kind == kind; }});
  // The filters capture the pointer, not the text, which holds because string literals live as
  // long as the program.
  for (const char* group :
       {"level", "character_first", "character_revisit", "language_first", "language_again"})
    all.push_back(
        {group, [group](const ChangeMeasure& m) { return m.group == QLatin1String(group); }});
  return all;
}

double sum(const FrameTimes& t) {
  return t.guiCpuMs + t.renderCpuMs;
}

std::string median(const std::vector<double>& values) {
  char cell[16];
  std::snprintf(cell, sizeof cell, "%6.1f", percentile(values, 0.5));
  return cell;
}

// A change without a frame counts in n and in the note at the row's end but adds no times. A floor
// without a frame is left out of that floor's lists alone, so these can be shorter than ours.
void printRow(const ScriptRun& run, const Row& row) {
  std::vector<double> gui, render, wall, cpu, refresh, fWall, fCpu, bWall, bCpu;
  int count = 0, missed = 0;
  for (const ChangeMeasure& m : run.changes) {
    if (!row.counted(m)) continue;
    ++count;
    if (!m.framed) {
      ++missed;
      continue;
    }
    gui.push_back(m.frame.guiCpuMs);
    render.push_back(m.frame.renderCpuMs);
    wall.push_back(m.frame.wallMs);
    cpu.push_back(sum(m.frame));
    refresh.push_back(m.refreshCpuMs);
    if (m.fairFloorFramed) {
      fWall.push_back(m.fairFloor.wallMs);
      fCpu.push_back(sum(m.fairFloor));
    }
    if (m.floorFramed) {
      bWall.push_back(m.floor.wallMs);
      bCpu.push_back(sum(m.floor));
    }
  }
  // Kinds that were not played, as when LUMVARRO_BENCH_KINDS selects others, get no row.
  if (count == 0) return;
  // Each ratio divides one list's percentile by another's, not change by change: the p95 column
  // sets our 95th percentile over the floor's, and the two may come from different changes.
  std::printf("%-18s %5d %s %s %s %s | %s %s | %s %s | %s %s %s %s", row.name, count,
              medianP95(gui).c_str(), medianP95(render).c_str(), medianP95(cpu).c_str(),
              medianP95(wall).c_str(), median(fCpu).c_str(), median(fWall).c_str(),
              median(bCpu).c_str(), median(bWall).c_str(),
              ratio(percentile(cpu, 0.5), percentile(fCpu, 0.5)).c_str(),
              ratio(percentile(cpu, 0.95), percentile(fCpu, 0.95)).c_str(),
              ratio(percentile(wall, 0.5), percentile(fWall, 0.5)).c_str(),
              ratio(percentile(cpu, 0.5), percentile(bCpu, 0.5)).c_str());
  std::printf("  %6.2f", percentile(refresh, 0.5));
  if (missed > 0) std::printf("  (%d without a frame)", missed);
  std::printf("\n");
}

}  // namespace

void printRenderer(const ScriptRun& run) {
  std::printf("Renderer: %s%s%s, %s render loop; floor window: %s, %s render loop\n",
              run.graphicsApi.toUtf8().constData(), run.glRenderer.isEmpty() ? "" : " on ",
              run.glRenderer.toUtf8().constData(),
              run.threaded ? "threaded (a render thread apart from the GUI thread)"
                           : "basic (everything on the GUI thread)",
              run.floorGraphicsApi.toUtf8().constData(), run.floorThreaded ? "threaded" : "basic");
  // Tells what was asked for, where the line above tells what was obtained. Each qgetenv() result
  // is a temporary that lives until the whole printf statement ends; taking its constData() into a
  // variable beforehand would leave a dangling pointer.
  std::printf(
      "Platform: %s, QSG_RENDER_LOOP=%s, QSG_RHI_BACKEND=%s, QT_QUICK_BACKEND=%s\n",
      qgetenv("QT_QPA_PLATFORM").isEmpty() ? "(Qt's choice)"
                                           : qgetenv("QT_QPA_PLATFORM").constData(),
      qgetenv("QSG_RENDER_LOOP").isEmpty() ? "(unset)" : qgetenv("QSG_RENDER_LOOP").constData(),
      qgetenv("QSG_RHI_BACKEND").isEmpty() ? "(unset)" : qgetenv("QSG_RHI_BACKEND").constData(),
      qgetenv("QT_QUICK_BACKEND").isEmpty() ? "(unset)" : qgetenv("QT_QUICK_BACKEND").constData());
}

void printChanges(const ScriptRun& run) {
  int unaltered = 0;
  // The condition groups as (altered or unchanged) ? 0 : 1. A change of the kind `unchanged` is
  // expected to alter nothing and so is not counted; any other that altered nothing adds 1 and
  // brings up the warning at the end.
  for (const ChangeMeasure& m : run.changes)
    unaltered += m.altered || m.kind == ChangeKind::unchanged ? 0 : 1;
  std::printf(
      "\nStore to swapped frame, %zu changes (%d passes of the script), each followed by its two "
      "floors (the same texts altered in a window of the same size: the fair floor over a static "
      "scene of the app's size, the bare one alone); ms, median/p95, floors median:\n",
      run.changes.size(), run.passes);
  std::printf("The app's window after its first frame, the fair floor's static scene: %s\n",
              run.census.describe().toUtf8().constData());
  std::printf("%-18s %5s %-13s %-13s %-13s %-13s | %-13s | %-13s | %-6s %-6s %-6s %-6s  %s\n",
              "kind", "n", "  GUI cpu", " render cpu", " GUI+render", "   wall", "fair fl cpu/wall",
              "bare fl cpu/wall", "cpu/fl", "p95", "wall/f", "cpu/bf", "refresh");
  for (const Row& row : rows()) printRow(run, row);
  std::printf(
      "GUI cpu: the GUI thread from the store until it hands the frame over (end of sync); render "
      "cpu: the render thread's own, sync to swap (not Mesa's rasterizer threads); wall: the "
      "store to the swap. unchanged: update() and an update request with nothing changed, the "
      "floors' the same.\ncpu/fl: ours over the fair floor's GUI+render cpu, medians (headline); "
      "p95: the same of the 95th percentiles; wall/f: of the wall medians; cpu/bf: ours over the "
      "bare floor's; refresh: the view models' refresh, median ms of GUI cpu.\n");
  if (unaltered > 0) std::printf("%d changes altered nothing (keep it 0)\n", unaltered);
}

void printQuiet(const ScriptRun& run) {
  std::printf(
      "\nAfter a change until the process is quiet (under %.0f ms CPU per second over %d ms), "
      "first pass (of a drag, its last stop); ms, median/p95 (max):\n",
      kQuietCpuPerSecondMs, kQuietSpanMs);
  std::printf("%-18s %5s %-21s %-21s %-21s %s\n", "kind", "n", "quiet after the store",
              "after the last frame", "process cpu after frame", "frames after");
  // Gathered across the rows. A change met twice, through its kind and through its group, does no
  // harm to a maximum, though it would to a sum.
  double most = 0, latest = 0;
  for (const Row& row : rows()) {
    std::vector<double> quietMs, afterLastMs, cpu, frames;
    int busy = 0;
    for (const ChangeMeasure& m : run.changes) {
      // Changes that were not followed have no quiet figures to add; writeChanges() gives them
      // dashes for the same reason.
      if (!row.counted(m) || !m.followed) continue;
      quietMs.push_back(m.quietAfterMs);
      afterLastMs.push_back(m.quietAfterLastFrameMs);
      cpu.push_back(m.cpuAfterFrameMs);
      frames.push_back(m.framesAfter);
      most = std::max(most, m.cpuAfterFrameMs);
      // A change that moves bars draws their motion (kBarMotionMs): the process is quiet in
      // time when it is within the goal of the motion's last frame, else of the store.
      latest = std::max(latest, m.framesAfter > 0 ? m.quietAfterLastFrameMs : m.quietAfterMs);
      // A change that did not become quiet still adds its figures to the row and to the maxima;
      // this count merely brings up the note at the row's end.
      busy += m.quiet ? 0 : 1;
    }
    if (quietMs.empty()) continue;
    // A fraction of 1 picks the maximum: with 8 values, 1 * 7 + 0.5 is cut to index 7, the last
    // after sorting.
    std::printf("%-18s %5zu %s(%7.1f) %s(%7.1f) %s(%7.1f) %5.0f (%.0f)%s\n", row.name,
                quietMs.size(), medianP95(quietMs).c_str(), percentile(quietMs, 1),
                medianP95(afterLastMs).c_str(), percentile(afterLastMs, 1), medianP95(cpu).c_str(),
                percentile(cpu, 1), percentile(frames, 0.5), percentile(frames, 1),
                busy ? "  (some never quiet within the limit)" : "");
  }
  // This goal includes its limit, while the CPU goal further down excludes its own: a latest of
  // exactly 500 ms is met, a first switch that takes exactly 300 ms of CPU is MISSED.
  std::printf(
      "Quiet within %.0f ms of the store, or of the last frame of a change whose bars move (for "
      "%.0f ms): latest %.0f ms (%s)\n",
      kQuietGoalMs, kBarMotionMs, latest, latest <= kQuietGoalMs ? "met" : "MISSED");
  std::printf(
      "Process CPU after a change's frame, largest: %.0f ms (its bars' motion drawn by the "
      "renderer included)\n",
      most);
  std::printf("First switches into a script, process CPU after the frame until quiet:\n");
  // Goes through the changes themselves instead of the rows, so each first switch gets a line and
  // a verdict of its own rather than a share in a median.
  for (const ChangeMeasure& m : run.changes) {
    if (m.group != QLatin1String("language_first") || !m.followed) continue;
    std::printf("  %-26s %8.0f ms CPU, quiet %7.0f ms after the store (goal < %.0f ms CPU: %s)\n",
                m.label.toUtf8().constData(), m.cpuAfterFrameMs, m.quietAfterMs,
                kCpuAfterFrameGoalMs, m.cpuAfterFrameMs < kCpuAfterFrameGoalMs ? "met" : "MISSED");
  }
  std::printf(
      "After the first frame: quiet %.0f ms later, %.0f ms of process CPU; at rest %.1f ms CPU/s "
      "and %.1f frames/s; at rest after the script %.1f ms CPU/s\n",
      run.firstFrameToQuietMs, run.cpuAfterFirstFrameMs, run.idleCpuMsPerSecond,
      run.idleFramesPerSecond, run.idleCpuMsPerSecondAfter);
}

// The figures in `memory` come from child processes, those in `run` from this one. A child's size
// after the changes that is not above 0 is taken as a failed run, so it is tested before anything
// of that child is printed.
void printMemory(const MemoryRuns& memory, const ScriptRun& run) {
  const ResidentMemory& app = memory.app;
  std::printf("\nResident memory (VmRSS), the app alone (the script played without the floor):\n");
  if (app.afterChangesMb > 0) {
    std::printf(
        "  on this renderer: %.1f MB at the first frame, %.1f MB at rest after %d changes (%.1f MB "
        "anonymous; %.1f MB font files, mapped once for each face and each thread that draws "
        "from it; the rest libraries, llvmpipe's LLVM among them)\n",
        app.atFirstFrameMb, app.afterChangesMb, app.changes, app.anonymousAfterChangesMb,
        app.fontFilesAfterChangesMb);
    // The bare window reports one resting size as both its first-frame and its later figure, so
    // either would serve here. The difference needs both children to have succeeded, hence the
    // place inside the app's branch: an app at 150 MB over a bare window at 90 MB is told as 60
    // MB.
    if (memory.bareWindow.atFirstFrameMb > 0)
      std::printf(
          "  a bare window of the same size on this renderer: %.1f MB (%.1f MB anonymous); the "
          "app over it: %.1f MB\n",
          memory.bareWindow.atFirstFrameMb, memory.bareWindow.anonymousAfterChangesMb,
          app.afterChangesMb - memory.bareWindow.atFirstFrameMb);
  } else {
    std::printf("  on this renderer: the run failed\n");
  }
  const ResidentMemory& software = memory.appSoftware;
  if (software.afterChangesMb > 0)
    std::printf(
        "  on Qt's software renderer offscreen, where the earlier figure was measured: %.1f MB at "
        "the first frame, %.1f MB after %d changes (%.1f MB anonymous, %.1f MB font files; "
        "earlier: %.0f MB; goal <= %.0f MB: %s)\n",
        software.atFirstFrameMb, software.afterChangesMb, software.changes,
        software.anonymousAfterChangesMb, software.fontFilesAfterChangesMb, kEarlierResidentMb,
        kResidentGoalMb, software.afterChangesMb <= kResidentGoalMb ? "met" : "MISSED");
  else
    std::printf("  on Qt's software renderer offscreen: the run failed\n");
  // Taken from this process's own run, so it is printed even when the children failed.
  std::printf(
      "  with the floor's window in the same process: %.1f MB at the first frame (before "
      "the floor), %.1f MB after the %zu changes (%.1f MB anonymous)\n",
      run.residentMbAtFirstFrame, run.residentMbAfterChanges, run.changes.size(),
      run.anonymousMbAfterChanges);
  if (run.autoSaved) std::printf("One auto-save of the changed build: %.2f ms\n", run.autoSaveMs);
}

// The two lists run in parallel, runs[e] belonging to names[e], so `names` must be at least as
// long as `runs`.
void printStartups(const std::vector<const char*>& names,
                   const std::vector<std::vector<StartupSteps>>& runs) {
  std::printf(
      "\nStart-up, ms from the process's start (as the kernel noted it, to 10 ms) to the first "
      "frame; median/p95, then where it goes (medians):\n");
  for (std::size_t e = 0; e < runs.size(); ++e) {
    // Without this test percentile() would turn the empty lists into 0.0 for each step, which
    // would read as an instant start.
    if (runs[e].empty()) {
      std::printf("  %-8s did not report its first frame\n", names[e]);
      continue;
    }
    // Collects one step over the starts of one executable. Each figure below is thus a median of
    // its own, and the medians of different steps need not come from the same start.
    const auto step = [&](const char* name) {
      std::vector<double> values;
      for (const StartupSteps& steps : runs[e]) values.push_back(steps.at(name));
      return values;
    };
    std::printf(
        "  %-8s %zu starts: first frame %s (from the launcher's request %.1f); main %.1f, "
        "application %.1f, context %.1f, qml %.1f, shown %.1f\n",
        names[e], runs[e].size(), medianP95(step("first_frame")).c_str(),
        percentile(step("first_frame_from_launch"), 0.5), percentile(step("main"), 0.5),
        percentile(step("application"), 0.5), percentile(step("context"), 0.5),
        percentile(step("qml"), 0.5), percentile(step("shown"), 0.5));
  }
}

// Does nothing unless the variable names a file, and replaces what that file held before.
void writeChanges(const ScriptRun& run) {
  const QString path = qEnvironmentVariable("LUMVARRO_BENCH_CHANGES");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  // The 22 names must stay in the order in which the loop below appends its fields.
  // readChangeLines() looks columns up by name, so one may be added or moved if header and rows
  // agree, but renaming one it reads would make its values count as not measured.
  file.write(
      "change\tkind\tgroup\taltered\tframed\tgui_cpu_ms\trender_cpu_ms\twall_ms\trefresh_cpu_ms\t"
      "floor_framed\tfloor_gui_cpu_ms\tfloor_render_cpu_ms\tfloor_wall_ms\tfair_floor_framed\t"
      "fair_floor_gui_cpu_ms\tfair_floor_render_cpu_ms\tfair_floor_wall_ms\tquiet_after_ms\t"
      "quiet_after_last_frame_ms\tcpu_after_frame_ms\tframes_after\tlabel\n");
  for (std::size_t i = 0; i < run.changes.size(); ++i) {
    const ChangeMeasure& m = run.changes[i];
    QStringList fields{QString::number(i), QString::fromUtf8(kindName(m.kind)), m.group,
                       QString::number(m.altered ? 1 : 0), QString::number(m.framed ? 1 : 0)};
    // Times are written whether or not a frame came, here and for both floors, so a reader has to
    // look at the matching framed column first.
    for (const double value :
         {m.frame.guiCpuMs, m.frame.renderCpuMs, m.frame.wallMs, m.refreshCpuMs})
      fields.append(QString::number(value, 'f', 3));
    fields.append(QString::number(m.floorFramed ? 1 : 0));
    for (const double value : {m.floor.guiCpuMs, m.floor.renderCpuMs, m.floor.wallMs})
      fields.append(QString::number(value, 'f', 3));
    fields.append(QString::number(m.fairFloorFramed ? 1 : 0));
    for (const double value : {m.fairFloor.guiCpuMs, m.fairFloor.renderCpuMs, m.fairFloor.wallMs})
      fields.append(QString::number(value, 'f', 3));
    // A dash keeps an unfollowed change apart from one that was quiet at once, which would show as
    // 0.0.
    fields.append(m.followed ? QString::number(m.quietAfterMs, 'f', 1) : QStringLiteral("-"));
    fields.append(m.followed ? QString::number(m.quietAfterLastFrameMs, 'f', 1)
                             : QStringLiteral("-"));
    fields.append(m.followed ? QString::number(m.cpuAfterFrameMs, 'f', 1) : QStringLiteral("-"));
    fields.append(m.followed ? QString::number(m.framesAfter) : QStringLiteral("-"));
    fields.append(m.label);
    file.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
  }
}

}  // namespace lumvarro::bench
