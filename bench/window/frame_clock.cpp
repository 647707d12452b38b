/*
 * Measures one frame by reading clocks at three points: the store, the end of the sync and the
 * swap. start() arms the clock, afterSync() marks the first eligible frame, and swapped()
 * completes only a marked frame. The plain fields are written before the atomic `done_`, so
 * times() is to be read once done() is true.
 */
#include "frame_clock.h"

#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace lumvarro::bench {
namespace {

long long nanoseconds(const timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double ms(long long ns) {
  return static_cast<double>(ns) / 1e6;
}

}  // namespace

// Takes any clock id, not just a thread's: the process and wall helpers below go through it too.
long long threadCpuNanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return nanoseconds(t);
}

long long processCpuNanoseconds() {
  return threadCpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

long long wallNanoseconds() {
  return threadCpuNanoseconds(CLOCK_MONOTONIC);
}

// The GUI thread's clock id is kept so that the render thread can read that thread's CPU time.
FrameClock::FrameClock(QQuickWindow& window) : window_(window), guiThread_(pthread_self()) {
  pthread_getcpuclockid(guiThread_, &guiClock_);
  // Direct connections: each runs on the thread that emits, the render thread where there is one.
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window, [this] { beforeSync(); },
      Qt::DirectConnection);
  QObject::connect(
      &window, &QQuickWindow::afterSynchronizing, &window, [this] { afterSync(); },
      Qt::DirectConnection);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [this] { swapped(); }, Qt::DirectConnection);
  QObject::connect(
      &window, &QQuickWindow::beforeRendering, &window,
      [this] {
        // Only an OpenGL renderer has a current context here; with any other the name stays empty.
        if (QOpenGLContext* gl = QOpenGLContext::currentContext())
          glRenderer_ = QString::fromLatin1(
              reinterpret_cast<const char*>(gl->functions()->glGetString(GL_RENDERER)));
      },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

void FrameClock::start(bool afterReady) {
  done_ = false;
  marked_ = false;
  ready_ = !afterReady;
  waitsForReady_ = afterReady;
  storedWall_ = wallNanoseconds();
  storedGuiCpu_ = threadCpuNanoseconds(guiClock_);
  // Armed last, so that a sync on the render thread finds the starting values already stored.
  armed_ = true;
}

void FrameClock::beforeSync() {
  threaded_ = !pthread_equal(pthread_self(), guiThread_);
  syncStartRenderCpu_ = threadCpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

// The GUI thread waits while the frame is synced: its clock now holds all it did for the frame.
void FrameClock::afterSync() {
  if (!armed_ || marked_ || !ready_) return;
  handedGuiCpu_ = threadCpuNanoseconds(guiClock_);
  // On the basic loop the sync ran on the GUI thread and is already in its share; starting from it
  // would count it twice.
  renderStartCpu_ = threaded_ ? syncStartRenderCpu_ : threadCpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
  marked_ = true;
}

void FrameClock::swapped() {
  ++frames_;
  lastSwappedWall_ = wallNanoseconds();
  if (!marked_) return;
  swappedWall_ = wallNanoseconds();
  swappedRenderCpu_ = threadCpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
  swappedProcessCpu_ = processCpuNanoseconds();
  marked_ = false;
  armed_ = false;
  // Runs after the clocks are read, so its cost stays out of the figures, and before `done_`, so a
  // waiter goes on only once it has finished.
  if (hook_) hook_();
  done_ = true;
  // The empty queued call wakes the GUI thread's event loop, which might otherwise sleep on after
  // `done_` is set.
  QMetaObject::invokeMethod(
      &wake_, [] {}, Qt::QueuedConnection);
}

// A store at 5,000,000 ns and a swap at 21,600,000 ns give a `wallMs` of 16.6.
FrameTimes FrameClock::times() const {
  return {ms(handedGuiCpu_ - storedGuiCpu_), ms(swappedRenderCpu_ - renderStartCpu_),
          ms(swappedWall_ - storedWall_)};
}

QString FrameClock::graphicsApi() const {
  const QSGRendererInterface* renderer = window_.rendererInterface();
  if (!renderer) return QStringLiteral("unknown");
  switch (renderer->graphicsApi()) {
    case QSGRendererInterface::Software:
      return QStringLiteral("Software");
    case QSGRendererInterface::OpenVG:
      return QStringLiteral("OpenVG");
    case QSGRendererInterface::OpenGL:
      return QStringLiteral("OpenGL");
    case QSGRendererInterface::Direct3D11:
      return QStringLiteral("Direct3D11");
    case QSGRendererInterface::Vulkan:
      return QStringLiteral("Vulkan");
    case QSGRendererInterface::Metal:
      return QStringLiteral("Metal");
    case QSGRendererInterface::Null:
      return QStringLiteral("Null");
    default:
      return QStringLiteral("unknown");
  }
}

}  // namespace lumvarro::bench
