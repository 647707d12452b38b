#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

namespace lumvarro {

// Gives the heap's freed pages back to the system once the window has stopped drawing after a
// redraw: each lets go of text layouts and nodes, a character or language switch of thousands of
// objects at once, and the C library keeps the pages they leave for later unless it is asked to
// return them. The release waits for the redraw's last frame (bars move for half a second after
// a change), so it neither falls into a motion nor leaves work for long after it.
//
// Freed pages go back then, and not at each free: left to itself, the C library returns a heap's
// freed top pages as soon as more than 128 KB lie free there, so a render thread that allocates
// and frees its frame's buffers (Mesa's llvmpipe bins each frame's drawing into blocks it frees
// after the frame) gave them back and faulted them in again, zeroed, in every frame: on llvmpipe
// an unchanged frame of the main window took 16 ms of render CPU instead of 4. Made once, the
// release keeps up to kKeptFreedBytes of freed pages in each heap until its quiet moment
// (keepFreedPagesUntilReleased).
class FreedMemoryRelease : public QObject {
 public:
  explicit FreedMemoryRelease(QObject* parent = nullptr, int quietMs = kQuietMs);
  // How long the window draws nothing before the release.
  static constexpr int kQuietMs = 200;

  // After a redraw that shows `character` in `language`: restarts the quiet interval after which
  // the freed pages are returned. Where either differs from the last redraw's, the window let go
  // of QML objects (rows of another kind), and the freeFirst work is done first at that moment.
  void afterRedraw(const std::string& character, const QString& language);
  // The window drew a frame: a release still to come waits for the window's next quiet moment.
  void frameDrawn();
  // Work that frees more, done first at a quiet moment after objects were let go of (the script
  // engine's garbage, which it collects only as it allocates: in a window whose scripts allocate
  // little, rarely). A collection walks every object the engine holds, so it is not done after a
  // redraw that only changed figures.
  void freeFirst(std::function<void()> work);

 private:
  // Restarts the quiet interval; `objectsFreed` as after a switch.
  void schedule(bool objectsFreed);
  void release();

  QTimer quiet_;
  std::function<void()> freeFirst_;
  bool objectsFreed_ = false;   // since the last release
  std::string shownCharacter_;  // what the last redraw showed
  QString shownLanguage_;
};

// Returns the heap's freed pages to the system where the C library can do it.
void releaseFreedMemory();

// How many bytes of freed pages a heap keeps between releases: as many as the C library's own
// adaptive threshold keeps at most.
inline constexpr int kKeptFreedBytes = 64 * 1024 * 1024;
// Has the C library keep freed pages (up to kKeptFreedBytes at a heap's top) until
// releaseFreedMemory() instead of returning them at each free; for the whole process.
void keepFreedPagesUntilReleased();

}  // namespace lumvarro
