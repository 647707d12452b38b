/*
 * Returns freed heap pages once drawing has paused: a redraw starts a single-shot timer, frames
 * drawn meanwhile restart it, and its timeout trims the heap. Without glibc the trimming does
 * nothing.
 */
#include "app/memory/freed_memory.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumvarro {

FreedMemoryRelease::FreedMemoryRelease(QObject* parent, int quietMs) : QObject(parent) {
  keepFreedPagesUntilReleased();
  quiet_.setSingleShot(true);
  quiet_.setInterval(quietMs);
  connect(&quiet_, &QTimer::timeout, this, &FreedMemoryRelease::release);
}

void FreedMemoryRelease::afterRedraw(const std::string& character, const QString& language) {
  const bool switched = character != shownCharacter_ || language != shownLanguage_;
  if (switched) {
    shownCharacter_ = character;
    shownLanguage_ = language;
  }
  schedule(switched);
}

void FreedMemoryRelease::schedule(bool objectsFreed) {
  // Kept until release(): a switch followed by a plain redraw within the interval still counts as
  // a switch.
  objectsFreed_ = objectsFreed_ || objectsFreed;
  quiet_.start();
}

void FreedMemoryRelease::frameDrawn() {
  if (quiet_.isActive()) quiet_.start();
}

void FreedMemoryRelease::freeFirst(std::function<void()> work) {
  freeFirst_ = std::move(work);
}

void FreedMemoryRelease::release() {
  // Runs before the trim, so that the pages this work frees go back too; the flag is cleared even
  // when no work is set.
  if (std::exchange(objectsFreed_, false) && freeFirst_) freeFirst_();
  releaseFreedMemory();
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void keepFreedPagesUntilReleased() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kKeptFreedBytes);
#endif
}

}  // namespace lumvarro
