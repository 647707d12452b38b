#pragma once
// What the window benchmarks share: running the event loop until something holds, and, under
// callgrind (started with --collect-atstart=no), collecting only what is measured and writing it
// out as named dumps.

#include <functional>

namespace lumvarro::bench {

bool underValgrind();
void startCallgrindCollection();
void stopCallgrindCollection();
// Writes what was collected since the last dump as a dump named `name` ("change 12 refresh").
void dumpCallgrindCounts(const char* name);

// Runs the event loop until `done` holds or `timeoutMs` passed; false on the timeout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for `ms`.
void idle(int ms);

// When the process fell quiet: the first span of kQuietSpanMs from which it used less than
// kQuietCpuPerSecondMs of CPU per second, counted from a moment (`fromWallNs`, with the process's
// CPU clock then at `fromCpuNs`).
inline constexpr int kQuietSpanMs = 1000;
inline constexpr double kQuietCpuPerSecondMs = 20;
struct Quiet {
  bool reached = false;  // false: still busy at the limit
  double afterMs = 0;    // from `fromWallNs` to the start of the quiet span
  double cpuMs = 0;      // the process's CPU from `fromWallNs` to there
};
// Runs the event loop until the process is quiet or `limitMs` passed.
Quiet waitQuiet(long long fromWallNs, long long fromCpuNs, int limitMs);

}  // namespace lumvarro::bench
