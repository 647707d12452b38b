#include "scene_census.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace lumvarro::bench {
namespace {

struct Counter {
  SceneCensus census;
  long long characters = 0;

  // Counts `item` and the items under it that are visible and lie in `clip` (the window, cut
  // by every clipping item above).
  void count(QQuickItem* item, QRectF clip) {
    // isVisible() is the item's effective visibility: false under a hidden ancestor.
    if (!item->isVisible() || item->opacity() <= 0) return;
    const QRectF area = item->mapRectToScene(item->boundingRect());
    if (item->clip()) clip = clip.intersected(area);
    const bool inView = area.isEmpty() ? clip.contains(area.topLeft()) : clip.intersects(area);
    if (inView) {
      if (item->inherits("QQuickRectangle")) {
        ++census.rectangles;
      } else if (item->inherits("QQuickText")) {
        ++census.texts;
        characters += item->property("text").toString().size();
      } else if (item->flags().testFlag(QQuickItem::ItemHasContents)) {
        ++census.otherDrawn;
      } else {
        ++census.holders;
      }
    }
    for (QQuickItem* child : item->childItems()) count(child, clip);
  }
};

}  // namespace

QString SceneCensus::describe() const {
  const double all = std::max(1, items());
  const auto share = [all](int n) { return QString::number(100.0 * n / all, 'f', 0); };
  return QStringLiteral(
             "%1 items: %2 % Rectangles, %3 % Texts (%4 characters), %5 % other drawn, "
             "%6 % holders")
      .arg(items())
      .arg(share(rectangles), share(texts), QString::number(meanTextLength, 'f', 1),
           share(otherDrawn), share(holders));
}

SceneCensus countVisibleItems(QQuickWindow& window) {
  Counter counter;
  counter.count(window.contentItem(), QRectF(QPointF(0, 0), QSizeF(window.size())));
  if (counter.census.texts > 0)
    counter.census.meanTextLength = static_cast<double>(counter.characters) / counter.census.texts;
  return counter.census;
}

}  // namespace lumvarro::bench
