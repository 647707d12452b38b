#pragma once
// Hides the pictures of rows that lie wholly outside what the window shows of them. Qt's software
// renderer walks every node of the scene each frame, and keeps the changed region of every node a
// change reaches, also of the nodes a scroll view cuts away: a column of a few hundred rows of
// which a screenful shows costs each frame as if every row were in view. A watched row has a
// property `onScreen` that its picture's `visible` follows; the row itself keeps its place and
// size, so nothing else moves. The rows' `onScreen` are worked out again in the polish before the
// next frame whenever a watched row or an item above it moves or changes height (a scroll, a group
// opened, another window size), so the frame that shows a row draws it. While not `active`,
// every watched row is drawn (a look at a whole column, in a picture larger than its view).

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <vector>

namespace lumvarro {

class ViewportCulling : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
 public:
  explicit ViewportCulling(QQuickItem* parent = nullptr);

  bool active() const { return active_; }
  void setActive(bool active);

  // Keeps `row`'s `onScreen` up to date from now on, until the row is destroyed.
  Q_INVOKABLE void watch(QQuickItem* row);

 Q_SIGNALS:
  void activeChanged();

 protected:
  void updatePolish() override;

 private:
  // Polishes again when `item` or one of the items above it moves or changes height.
  void followMoves(QQuickItem* item);

  // A watched row and the `onScreen` last given to it (a row starts on screen), so a pass reads
  // no property by name.
  struct WatchedRow {
    QPointer<QQuickItem> item;
    bool onScreen = true;
  };
  std::vector<WatchedRow> rows_;
  std::vector<QPointer<QQuickItem>> unfollowed_;  // rows watched since the last polish
  QSet<QQuickItem*> followed_;
  bool active_ = true;
};

}  // namespace lumvarro
