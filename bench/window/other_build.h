#pragma once
// Another build's change script played in turn with this one's, so that a change can be compared
// with an older build in one run on one machine's load. The script lives in the bench executable,
// linked with its build's app library: the other build's bench executable
// (LUMVARRO_BENCH_OTHER_BENCH) is started after each pass of ours for one pass of its own, and
// its per-change lines (LUMVARRO_BENCH_CHANGES) are read back. A bench of this form writes the GUI
// and render threads' CPU and both floors; an older one, before them, its wall time from the store
// to the frame and its bare floor's, which is then all its columns show.

#include <QString>
#include <vector>

#include "window_script_run.h"

namespace lumvarro::bench {

// One change as a bench's per-change file tells it; a time not told is negative.
struct ChangeLine {
  QString kind, group;
  bool framed = false;
  double guiCpuMs = -1, renderCpuMs = -1, wallMs = -1;
  double fairFloorCpuMs = -1, fairFloorWallMs = -1;
  double bareFloorCpuMs = -1, bareFloorWallMs = -1;
};

std::vector<ChangeLine> changeLines(const ScriptRun& run);
// The lines of a per-change file of either form; none where it cannot be read.
std::vector<ChangeLine> readChangeLines(const QString& path);

class OtherBuild {
 public:
  explicit OtherBuild(QString bench) : bench_(std::move(bench)) {}

  // Plays one pass of the other build's script in a process of its own and keeps its changes;
  // with `followQuiet` it waits after each change until the process is quiet, as our first pass.
  // False where it wrote none.
  bool playPass(bool followQuiet);
  const std::vector<ChangeLine>& changes() const { return changes_; }
  const QString& bench() const { return bench_; }
  int passes() const { return passes_; }

 private:
  QString bench_;
  std::vector<ChangeLine> changes_;
  int passes_ = 0;
};

// The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg tells it.
QString loadAverage();

// Medians per kind of change and part of one, this build's beside the other's.
void printBesideOther(const ScriptRun& run, const OtherBuild& other, const QString& loadAtStart);

}  // namespace lumvarro::bench
