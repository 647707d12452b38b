#pragma once
// One paged list of the content back end: its page, the page count the back end reported, and
// the items of the page shown now. Only the answer to the latest request is taken; an older one
// that arrives later changes nothing.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <functional>
#include <optional>

namespace lumvarro {

class ListPager : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the companion pages")
  Q_PROPERTY(int page READ page NOTIFY changed)
  Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
  Q_PROPERTY(QString pageText READ pageText NOTIFY changed)
  Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
  Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(bool failed READ failed NOTIFY changed)
  Q_PROPERTY(QVariantList items READ items NOTIFY changed)
 public:
  // What one request gave: the page count when the answer carried one, the items when the whole
  // list was read.
  struct Result {
    std::optional<int> pageCount;
    std::optional<QVariantList> items;
  };
  using Done = std::function<void(Result)>;
  // Sends the request for a page and calls `done` with its result (at most once).
  using Loader = std::function<void(int page, Done done)>;

  explicit ListPager(Loader loader, QObject* parent = nullptr);

  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  QString pageText() const;
  bool canGoBack() const { return page_ > 1; }
  // Not at or past the last page. The count is never below 1: "1/1", never "1/0".
  bool canGoForward() const { return page_ < pageCount_; }
  bool loading() const { return state_ == State::loading; }
  bool failed() const { return state_ == State::failed; }
  QVariantList items() const { return items_; }

  // Asks for the current page again; the list shows its progress indicator until the answer.
  Q_INVOKABLE void reload();
  // The "Retry" of a failed page: tells `retried` (a page whose count comes apart asks for it
  // again), then asks for the page again.
  Q_INVOKABLE void retry();
  Q_INVOKABLE void previous();
  Q_INVOKABLE void next();
  // Back to page 1 and asks for it (after a filter change).
  void restart();
  // The count a request of its own delivered (the videos page asks for it apart from the list);
  // one below 1 is taken as 1.
  void setPageCount(int count);

 Q_SIGNALS:
  void changed();
  void retried();

 private:
  enum class State { loading, failed, ready };
  void finish(unsigned request, Result result);

  Loader loader_;
  int page_ = 1;
  int pageCount_ = 1;
  State state_ = State::loading;
  QVariantList items_;
  unsigned latest_ = 0;
};

}  // namespace lumvarro
