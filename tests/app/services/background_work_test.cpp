/*
 * Runs small jobs through runInBackground and checks where they run and where their results land.
 * The work has to leave the calling thread, and the result has to come back on the context's
 * thread, or be dropped once the context is destroyed. Delivery needs this thread's event loop to
 * turn, so the order of resets and event processing decides each outcome.
 */
#include "app/services/background_work.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <memory>
#include <string>

#include "wait_for.h"

namespace lumvarro::testing {
namespace {

TEST(BackgroundWork, TheResultComesBackOnTheContextsThread) {
  QObject context;
  QThread* workedOn = nullptr;
  QThread* doneOn = nullptr;
  std::string result;
  runInBackground(
      &context,
      [&workedOn] {
        workedOn = QThread::currentThread();
        return std::string("read");
      },
      [&](std::string read) {
        doneOn = QThread::currentThread();
        result = std::move(read);
      });
  ASSERT_TRUE(waitFor([&] { return !result.empty(); }));
  EXPECT_EQ(result, "read");
  EXPECT_NE(workedOn, QThread::currentThread());
  EXPECT_EQ(doneOn, QThread::currentThread());
}

// A page closed while its list is read, or after it was read but before the result came back:
// nothing is handed back, and nothing stops.
TEST(BackgroundWork, AContextGoneBeforeTheResultTakesNothing) {
  for (const bool whileWorking : {true, false}) {
    SCOPED_TRACE(whileWorking ? "gone while the work runs" : "gone before the result came back");
    auto context = std::make_unique<QObject>();
    QSemaphore gate;
    bool done = false;
    runInBackground(
        context.get(),
        [&gate] {
          gate.acquire();
          return 7;
        },
        [&done](int) { done = true; });
    if (whileWorking) context.reset();
    // Until this release the work cannot finish. In the second round it finishes before the
    // context goes, but no events are processed in between, so its result is still undelivered.
    gate.release();
    QThreadPool::globalInstance()->waitForDone();
    context.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(waitFor([&done] { return done; }, 200));
  }
}

}  // namespace
}  // namespace lumvarro::testing
