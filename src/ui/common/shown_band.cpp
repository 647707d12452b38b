#include "ui/common/shown_band.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace lumvarro {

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

}  // namespace lumvarro
