#include "pages/shared_builds/list_pager.h"

#include <QPointer>
#include <algorithm>

namespace lumvarro {

ListPager::ListPager(Loader loader, QObject* parent)
    : QObject(parent), loader_(std::move(loader)) {}

QString ListPager::pageText() const {
  return QStringLiteral("%1/%2").arg(page_).arg(pageCount_);
}

void ListPager::reload() {
  const unsigned request = ++latest_;
  state_ = State::loading;
  items_.clear();
  Q_EMIT changed();
  // The pager may be gone (its page popped) when the answer comes: then nothing is touched.
  loader_(page_, [self = QPointer<ListPager>(this), request](Result result) {
    if (self) self->finish(request, std::move(result));
  });
}

void ListPager::retry() {
  Q_EMIT retried();
  reload();
}

void ListPager::previous() {
  if (!canGoBack()) return;
  --page_;
  reload();
}

void ListPager::next() {
  if (!canGoForward()) return;
  ++page_;
  reload();
}

void ListPager::restart() {
  page_ = 1;
  reload();
}

void ListPager::setPageCount(int count) {
  count = std::max(count, 1);  // the page shown is one
  if (count == pageCount_) return;
  pageCount_ = count;
  Q_EMIT changed();
}

void ListPager::finish(unsigned request, Result result) {
  if (request != latest_) return;  // an older page or filter
  if (result.pageCount) pageCount_ = std::max(*result.pageCount, 1);
  state_ = result.items ? State::ready : State::failed;
  items_ = result.items.value_or(QVariantList{});
  Q_EMIT changed();
}

}  // namespace lumvarro
