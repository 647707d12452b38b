#pragma once

#include <QObject>
#include <QTimer>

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

 private:
  QTimer quiet_;
};

// Returns the heap's freed pages to the system where the C library can do it.
void releaseFreedMemory();

}  // namespace lumvarro
