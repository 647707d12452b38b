#include "ui/common/viewport_culling.h"

#include <QQuickWindow>
#include <algorithm>

#include "ui/common/shown_band.h"

namespace lumvarro {

ViewportCulling::ViewportCulling(QQuickItem* parent) : QQuickItem(parent) {
  connect(this, &QQuickItem::windowChanged, this, &ViewportCulling::followWindow);
}

void ViewportCulling::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  passDue();
  Q_EMIT activeChanged();
}

void ViewportCulling::watch(QQuickItem* row, results::RowListModel* rows) {
  if (row == nullptr) return;
  rows_.push_back(WatchedRow{row, rows});
  unfollowed_.emplace_back(row);
  // A spare row shown again may stand where it stood.
  connect(row, &QQuickItem::visibleChanged, this, &ViewportCulling::passDue);
  passDue();
}

void ViewportCulling::passDue() {
  if (due_) return;
  due_ = true;
  if (window() != nullptr) window()->update();
}

void ViewportCulling::followWindow(QQuickWindow* window) {
  disconnect(frames_);
  // After the polish, which places the items, and before the scene is synchronised: one pass
  // sees every row where the frame draws it, however many rounds of placing the polish took.
  if (window == nullptr) return;
  frames_ = connect(window, &QQuickWindow::afterAnimating, this, &ViewportCulling::cullRows);
  due_ = true;
  window->update();
}

void ViewportCulling::followMoves(QQuickItem* item) {
  for (QQuickItem* up = item; up != nullptr && !followed_.contains(up); up = up->parentItem()) {
    followed_.insert(up);
    connect(up, &QQuickItem::yChanged, this, &ViewportCulling::passDue);
    connect(up, &QQuickItem::heightChanged, this, &ViewportCulling::passDue);
    connect(up, &QObject::destroyed, this, [this, up] { followed_.remove(up); });
    connect(up, &QQuickItem::parentChanged, this, [this](QQuickItem* parent) {
      if (parent != nullptr) followMoves(parent);
      passDue();
    });
  }
}

void ViewportCulling::cullRows() {
  if (!due_ || window() == nullptr) return;
  due_ = false;
  ++passes_;
  // Rows are watched as they are made, before they are put in their places.
  for (const QPointer<QQuickItem>& row : unfollowed_)
    if (row) followMoves(row);
  unfollowed_.clear();
  std::erase_if(rows_, [](const WatchedRow& row) { return row.item.isNull(); });
  const ShownBand band = shownBandAbove(*this);
  for (WatchedRow& row : rows_) {
    QQuickItem& item = *row.item;
    const QRectF place = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const bool onScreen = !active_ || (place.bottom() > band.top && place.top() < band.bottom);
    if (row.onScreen == onScreen) continue;
    row.onScreen = onScreen;
    // Shown again, the row takes the values it missed before it is drawn.
    if (row.rows) row.rows->holdRow(item.property("index").toInt(), !onScreen);
    item.setProperty("onScreen", onScreen);
  }
}

}  // namespace lumvarro
