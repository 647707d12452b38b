#pragma once
// The window benchmark's printed report: the renderer in use, per kind of change the medians and
// 95th percentiles of the CPU and wall times from the store to the swapped frame beside the
// floor's, the time until the process is quiet after a change, start-up and resident memory.

#include <vector>

#include "startup_run.h"
#include "window_script_run.h"

namespace lumvarro::bench {

void printRenderer(const ScriptRun& run);
void printChanges(const ScriptRun& run);
void printQuiet(const ScriptRun& run);
struct ResidentMemory {
  double atFirstFrameMb = 0, afterChangesMb = 0;  // 0: not measured
  double anonymousAfterChangesMb = 0;             // of which anonymous pages
  double fontFilesAfterChangesMb = 0;             // and mapped font files
  int changes = 0;
};
struct MemoryRuns {
  ResidentMemory app;          // the script without the floor, on this renderer
  ResidentMemory bareWindow;   // the floor's bare window alone, on this renderer
  ResidentMemory appSoftware;  // the script without the floor, on the software renderer
};
// `run` shares its process with the floor.
void printMemory(const MemoryRuns& memory, const ScriptRun& run);
// `names` label the executables whose start-ups `runs` holds, in the same order.
void printStartups(const std::vector<const char*>& names,
                   const std::vector<std::vector<StartupSteps>>& runs);

// One line per change into the file LUMVARRO_BENCH_CHANGES names, if it names one.
void writeChanges(const ScriptRun& run);

}  // namespace lumvarro::bench
