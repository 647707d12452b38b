/*
 * Starts from the window's full height and narrows it by the scene rows of each clipping ancestor.
 */
#include "ui/common/shown_band.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace lumvarro {

namespace {

void cutBy(ShownBand& band, const QQuickItem& clip) {
  const QRectF cut = clip.mapRectToScene(QRectF(0, 0, clip.width(), clip.height()));
  // Clips that do not meet leave top below bottom: rows 0 to 100 cut by 150 to 200 give top 150,
  // bottom 100.
  band.top = std::max(band.top, cut.top());
  band.bottom = std::min(band.bottom, cut.bottom());
}

}  // namespace

ShownBand shownBandAbove(const QQuickItem& item) {
  ShownBand band{0, static_cast<qreal>(item.window()->height())};
  for (const QQuickItem* up = item.parentItem(); up != nullptr; up = up->parentItem())
    if (up->clip()) cutBy(band, *up);
  return band;
}

ShownBand shownBandWithin(const QQuickItem& clip) {
  ShownBand band = shownBandAbove(clip);
  cutBy(band, clip);
  return band;
}

}  // namespace lumvarro
