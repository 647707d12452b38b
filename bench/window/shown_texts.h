#pragma once
// The texts a window shows, taken before and after a change, and what the change altered of them:
// each text item (a Text or Label) that is visible, with its string, font, colour and place. A
// text whose string or font differs, one that appeared (a new delegate, a row shown again) and
// one that went away are altered; a text that only moved is not. The floor scene shows the same
// alterations in a bare window.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace lumvarro::bench {

struct ShownText {
  QString text;
  QFont font;
  QColor color;
  QPointF at;           // the item's top left in the window
  bool inView = false;  // inside the window and inside every clipping item above it
};

// One text a change altered: from `before` to `after` ("" where it was not shown, or no more).
struct AlteredText {
  QString before;
  QString after;
  QFont font;
  QColor color;
  QPointF at;
  bool inView = false;
};

class TextSnapshot {
 public:
  // The visible texts of `window` now.
  static TextSnapshot of(QQuickWindow& window);
  // What differs from `earlier` to this snapshot.
  std::vector<AlteredText> alteredSince(const TextSnapshot& earlier) const;

 private:
  struct Entry {
    QPointer<QQuickItem> item;  // null once the item is gone
    ShownText shown;
  };
  QHash<const QQuickItem*, Entry> texts_;
};

}  // namespace lumvarro::bench
