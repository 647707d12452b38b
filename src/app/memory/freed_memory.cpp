#include "app/memory/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumvarro {

namespace {
constexpr int kQuietMs = 1000;
}

FreedMemoryRelease::FreedMemoryRelease(QObject* parent) : QObject(parent) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  connect(&quiet_, &QTimer::timeout, this, &releaseFreedMemory);
}

void FreedMemoryRelease::schedule() {
  quiet_.start();
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace lumvarro
