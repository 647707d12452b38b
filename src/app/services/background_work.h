#pragma once
// Work that would stall the window (reading a large answer or record) runs on the thread pool; its
// result is handed back on the thread of a context object, and dropped when that object is gone by
// then.

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <type_traits>
#include <utility>

namespace lumvarro {

// Runs `work()` on the thread pool, then `done(result)` on `context`'s thread. Call it on that
// thread. The result comes back through a watcher that is the context's child: the pool thread
// never touches the context, and when the context goes first, the watcher goes with it and
// `done` never runs.
template <typename Work, typename Done>
void runInBackground(QObject* context, Work work, Done done) {
  using Result = std::invoke_result_t<Work&>;
  auto* watcher = new QFutureWatcher<Result>(context);
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                   [watcher, done = std::move(done)]() mutable {
                     watcher->deleteLater();
                     QFuture<Result> future = watcher->future();
                     if (future.resultCount() > 0) done(future.takeResult());
                   });
  auto promise = std::make_shared<QPromise<Result>>();
  watcher->setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    promise->addResult(work());
    promise->finish();
  });
}

}  // namespace lumvarro
