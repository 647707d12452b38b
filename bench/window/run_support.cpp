#include "run_support.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "frame_clock.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LUMVARRO_HAVE_CALLGRIND 1
#endif

namespace lumvarro::bench {

bool underValgrind() {
#ifdef LUMVARRO_HAVE_CALLGRIND
  return RUNNING_ON_VALGRIND;
#else
  return false;
#endif
}

void startCallgrindCollection() {
#ifdef LUMVARRO_HAVE_CALLGRIND
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
#endif
}

void stopCallgrindCollection() {
#ifdef LUMVARRO_HAVE_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
}

void dumpCallgrindCounts([[maybe_unused]] const char* name) {
#ifdef LUMVARRO_HAVE_CALLGRIND
  CALLGRIND_DUMP_STATS_AT(name);
#endif
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  bool timedOut = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] { timedOut = true; });
  limit.start(timeoutMs);
  while (!done() && !timedOut) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // The app's event loop deletes what was handed to deleteLater (delegates a list let go of)
    // once control is back in it; processEvents outside any running loop never does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}

void idle(int ms) {
  (void)waitUntil([] { return false; }, ms);
}

Quiet waitQuiet(long long fromWallNs, long long fromCpuNs, int limitMs) {
  struct Sample {
    long long wall, cpu;
  };
  constexpr int kSampleMs = 50;
  constexpr long long kSpanNs = kQuietSpanMs * 1000000LL;
  std::vector<Sample> samples{{fromWallNs, fromCpuNs}};
  std::size_t first = 0;  // the oldest sample a span may still start at
  const long long limitNs = fromWallNs + limitMs * 1000000LL;
  while (samples.back().wall < limitNs) {
    idle(kSampleMs);
    samples.push_back({wallNanoseconds(), processCpuNanoseconds()});
    const Sample& now = samples.back();
    // The earliest span that ends now and lasts at least kQuietSpanMs.
    while (first + 1 < samples.size() && now.wall - samples[first + 1].wall >= kSpanNs) ++first;
    const Sample& start = samples[first];
    if (now.wall - start.wall < kSpanNs) continue;
    const double spanS = static_cast<double>(now.wall - start.wall) / 1e9;
    if (static_cast<double>(now.cpu - start.cpu) / 1e6 < kQuietCpuPerSecondMs * spanS)
      return {true, static_cast<double>(start.wall - fromWallNs) / 1e6,
              static_cast<double>(start.cpu - fromCpuNs) / 1e6};
  }
  return {false, static_cast<double>(samples.back().wall - fromWallNs) / 1e6,
          static_cast<double>(samples.back().cpu - fromCpuNs) / 1e6};
}

}  // namespace lumvarro::bench
