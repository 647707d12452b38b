#pragma once
// Times one frame of a window from a store to its swap, with the clocks a player's wait is made
// of: the window's (GUI) thread's CPU time from the store until it hands the frame over (the end
// of the scene graph's sync), the render thread's own CPU time for the frame (its sync, render and
// swap; not the rasterizer threads of a software OpenGL, which a GPU replaces) and the wall time
// from the store to the swap. With the threaded render loop the frame is synced and rendered on a
// thread of the window's own; with the basic loop everything runs on the GUI thread, and the
// render part is counted from the hand-over.

#include <pthread.h>

#include <QObject>
#include <QString>
#include <atomic>
#include <ctime>
#include <functional>

class QQuickWindow;

namespace lumvarro::bench {

long long threadCpuNanoseconds(clockid_t clock);
long long processCpuNanoseconds();
long long wallNanoseconds();  // monotonic

struct FrameTimes {
  double guiCpuMs = 0;
  double renderCpuMs = 0;
  double wallMs = 0;
};

class FrameClock {
 public:
  // Made on the window's (GUI) thread.
  explicit FrameClock(QQuickWindow& window);

  // Called on the GUI thread just before a store. With `afterReady`, the frame measured is the
  // first one synced after ready() (the app's redraw); else the first one synced from now.
  void start(bool afterReady);
  void ready() { ready_.store(true); }
  bool done() const { return done_.load(); }
  FrameTimes times() const;
  long long storedAtNs() const { return storedWall_; }
  long long swappedAtNs() const { return swappedWall_; }
  long long processCpuAtSwapNs() const { return swappedProcessCpu_; }
  // Runs on the thread that swaps, right after the measured frame's swap.
  void onMeasuredSwap(std::function<void()> hook) { hook_ = std::move(hook); }

  int frames() const { return frames_.load(); }  // every frame swapped so far
  long long lastSwappedAtNs() const { return lastSwappedWall_.load(); }  // of any frame
  // Known after the window's first frame.
  bool threaded() const { return threaded_.load(); }
  QString graphicsApi() const;
  QString glRenderer() const { return glRenderer_; }

 private:
  void beforeSync();
  void afterSync();
  void swapped();

  QQuickWindow& window_;
  QObject wake_;  // lives on the GUI thread: a posted call to it wakes a waiting event loop
  pthread_t guiThread_;
  clockid_t guiClock_{};
  std::atomic<bool> threaded_{false};
  std::atomic<int> frames_{0};
  std::atomic<long long> lastSwappedWall_{0};
  std::atomic<bool> armed_{false}, waitsForReady_{false}, ready_{false}, marked_{false},
      done_{false};
  long long storedWall_ = 0, storedGuiCpu_ = 0;
  long long syncStartRenderCpu_ = 0;  // of the frame being synced, on its thread
  long long handedGuiCpu_ = 0, renderStartCpu_ = 0;
  long long swappedWall_ = 0, swappedRenderCpu_ = 0, swappedProcessCpu_ = 0;
  std::function<void()> hook_;
  QString glRenderer_;  // written once on the render thread before the first frame's swap
};

}  // namespace lumvarro::bench
