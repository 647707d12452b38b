#include "run_support.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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

}  // namespace lumvarro::bench
