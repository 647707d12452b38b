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
  connect(&quiet_, &QTimer::timeout, this, &FreedMemoryRelease::release);
}

void FreedMemoryRelease::schedule() {
  quiet_.start();
}

void FreedMemoryRelease::freeFirst(std::function<void()> work) {
  freeFirst_ = std::move(work);
}

void FreedMemoryRelease::release() {
  if (freeFirst_) freeFirst_();
  releaseFreedMemory();
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace lumvarro
