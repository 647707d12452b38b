/*
 * Walks a window's item tree into a snapshot keyed by item pointer, and compares two snapshots
 * entry by entry. The walk carries the clip rectangle down from the content item, so texts
 * scrolled or clipped away are still recorded, only marked as out of view. Both snapshots must
 * come from the same window, because an item's identity is what pairs its earlier text with its
 * later one.
 */
#include "shown_texts.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace lumvarro::bench {
namespace {

// Adds the visible texts under `item`, whose clipping ancestors leave `clip` of the window.
template <class Add>
void collect(QQuickItem* item, QRectF clip, const Add& add) {
  // isVisible() is the item's effective visibility: false under a hidden ancestor.
  if (!item->isVisible() || item->opacity() <= 0) return;
  if (item->clip()) clip = clip.intersected(item->mapRectToScene(item->clipRect()));
  if (item->inherits("QQuickText")) {
    const QString text = item->property("text").toString();
    // An item whose string becomes empty drops out of the snapshot, so the comparison reports it
    // as gone.
    if (!text.isEmpty()) {
      const QRectF area = item->mapRectToScene(item->boundingRect());
      add(item, ShownText{text, item->property("font").value<QFont>(),
                          item->property("color").value<QColor>(), area.topLeft(),
                          clip.intersects(area)});
    }
  }
  for (QQuickItem* child : item->childItems()) collect(child, clip, add);
}

}  // namespace

TextSnapshot TextSnapshot::of(QQuickWindow& window) {
  TextSnapshot snapshot;
  const QRectF whole(QPointF(0, 0), QSizeF(window.size()));
  collect(window.contentItem(), whole, [&snapshot](QQuickItem* item, ShownText shown) {
    snapshot.texts_.insert(item, Entry{item, std::move(shown)});
  });
  return snapshot;
}

std::vector<AlteredText> TextSnapshot::alteredSince(const TextSnapshot& earlier) const {
  std::vector<AlteredText> altered;
  const auto sameItem = [](const Entry& a, const Entry& b) {
    // A new item can be allocated at a deleted one's address and so share its key. The deleted
    // item's QPointer is null by then, so the pair counts as one text gone and one appeared.
    return a.item && b.item && a.item == b.item;
  };
  for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
    const ShownText& now = it->shown;
    const auto was = earlier.texts_.constFind(it.key());
    if (was != earlier.texts_.cend() && sameItem(*was, *it)) {
      if (was->shown.text == now.text && was->shown.font == now.font) continue;
      altered.push_back({was->shown.text, now.text, now.font, now.color, now.at, now.inView});
    } else {
      altered.push_back({QString(), now.text, now.font, now.color, now.at, now.inView});
    }
  }
  // Uses only the values stored earlier, since the item itself may be deleted.
  for (auto it = earlier.texts_.cbegin(); it != earlier.texts_.cend(); ++it) {
    const auto still = texts_.constFind(it.key());
    if (still != texts_.cend() && sameItem(*still, *it)) continue;
    const ShownText& was = it->shown;
    altered.push_back({was.text, QString(), was.font, was.color, was.at, was.inView});
  }
  return altered;
}

}  // namespace lumvarro::bench
