#include "ui/common/viewport_culling.h"

#include <QQuickWindow>
#include <algorithm>

namespace lumvarro {

namespace {

// The rows of the scene from `top` to `bottom`, the part of the window every clipping item above
// `item` lets through.
struct ShownBand {
  qreal top = 0;
  qreal bottom = 0;
};

ShownBand shownBandAbove(const QQuickItem& item) {
  ShownBand band{0, static_cast<qreal>(item.window()->height())};
  for (const QQuickItem* up = item.parentItem(); up != nullptr; up = up->parentItem()) {
    if (!up->clip()) continue;
    const QRectF cut = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    band.top = std::max(band.top, cut.top());
    band.bottom = std::min(band.bottom, cut.bottom());
  }
  return band;
}

}  // namespace

ViewportCulling::ViewportCulling(QQuickItem* parent) : QQuickItem(parent) {}

void ViewportCulling::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  polish();
  Q_EMIT activeChanged();
}

void ViewportCulling::watch(QQuickItem* row) {
  if (row == nullptr) return;
  rows_.push_back(WatchedRow{row});
  unfollowed_.emplace_back(row);
  polish();
}

void ViewportCulling::followMoves(QQuickItem* item) {
  for (QQuickItem* up = item; up != nullptr && !followed_.contains(up); up = up->parentItem()) {
    followed_.insert(up);
    connect(up, &QQuickItem::yChanged, this, &QQuickItem::polish);
    connect(up, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(up, &QObject::destroyed, this, [this, up] { followed_.remove(up); });
    connect(up, &QQuickItem::parentChanged, this, [this](QQuickItem* parent) {
      if (parent != nullptr) followMoves(parent);
      polish();
    });
  }
}

void ViewportCulling::updatePolish() {
  // Rows are watched as they are made, before they are put in their places.
  for (const QPointer<QQuickItem>& row : unfollowed_)
    if (row) followMoves(row);
  unfollowed_.clear();
  std::erase_if(rows_, [](const WatchedRow& row) { return row.item.isNull(); });
  if (window() == nullptr) return;
  const ShownBand band = shownBandAbove(*this);
  for (WatchedRow& row : rows_) {
    QQuickItem& item = *row.item;
    const QRectF place = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const bool onScreen = !active_ || (place.bottom() > band.top && place.top() < band.bottom);
    if (row.onScreen == onScreen) continue;
    row.onScreen = onScreen;
    item.setProperty("onScreen", onScreen);
  }
}

}  // namespace lumvarro
