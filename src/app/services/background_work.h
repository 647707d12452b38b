#pragma once
// Work that would stall the window (reading a large answer) runs on the thread pool; its result is
// handed back on the thread of a context object, and dropped when that object is gone by then.

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <type_traits>
#include <utility>

namespace lumvarro {

// Runs `work()` on the thread pool, then `done(result)` on `context`'s thread.
template <typename Work, typename Done>
void runInBackground(QObject* context, Work work, Done done) {
  using Result = std::invoke_result_t<Work&>;
  auto promise = std::make_shared<QPromise<Result>>();
  QFuture<Result> future = promise->future();
  promise->start();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    promise->addResult(work());
    promise->finish();
  });
  future.then(context, std::move(done));
}

}  // namespace lumvarro
