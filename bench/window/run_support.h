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

}  // namespace lumvarro::bench
