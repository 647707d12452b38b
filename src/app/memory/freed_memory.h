#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace lumvarro {

// Gives the heap's freed pages back to the system once the window has been quiet for a moment
// after a redraw: each lets go of text layouts and nodes, a character or language switch of
// thousands of objects at once, and the C library keeps the pages they leave for later unless it
// is asked to return them.
class FreedMemoryRelease : public QObject {
 public:
  explicit FreedMemoryRelease(QObject* parent = nullptr);

  // Restarts the quiet interval after which the freed pages are returned.
  void schedule();
  // Work that frees more, done first at each quiet moment (the script engine's garbage, which
  // it collects only as it allocates: in a window whose scripts allocate little, rarely).
  void freeFirst(std::function<void()> work);

 private:
  void release();

  QTimer quiet_;
  std::function<void()> freeFirst_;
};

// Returns the heap's freed pages to the system where the C library can do it.
void releaseFreedMemory();

}  // namespace lumvarro
