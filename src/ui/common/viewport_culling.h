#pragma once
// Hides the pictures of rows that lie wholly outside what the window shows of them. Qt's software
// renderer walks every node of the scene each frame, and keeps the changed region of every node a
// change reaches, also of the nodes a scroll view cuts away: a column of a few hundred rows of
// which a screenful shows costs each frame as if every row were in view. A watched row has a
// property `onScreen` that its picture's `visible` follows; the row itself keeps its place and
// size, so nothing else moves. Given the list a row shows, the row's changes that leave its size
// as it is wait in the list while the row is out of view (RowListModel::holdRow), so its texts are
// neither set nor laid out until it comes into view. The rows' `onScreen` are worked out once per
// frame, after the polish that places the items and before the frame is drawn, whenever a
// watched row or an item above it moved or changed height (a scroll, a group opened, another
// window size), so the frame that shows a row draws it with its values. While not `active`,
// every watched row is drawn (a look at a whole column, in a picture larger than its view).

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <vector>

#include "ui/results/row_list_model.h"

namespace lumvarro {

class ViewportCulling : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
 public:
  explicit ViewportCulling(QQuickItem* parent = nullptr);

  bool active() const { return active_; }
  void setActive(bool active);

  // Keeps `row`'s `onScreen` up to date from now on, until the row is destroyed. Where `rows` is
  // given, the row is the delegate of its row `index` (a property of the row), which is held
  // there while the row is out of view.
  Q_INVOKABLE void watch(QQuickItem* row, lumvarro::results::RowListModel* rows = nullptr);

  // How many times the rows were looked at, for tests.
  int passes() const { return passes_; }

 Q_SIGNALS:
  void activeChanged();

 private:
  // Looks at the rows before the next frame is drawn.
  void passDue();
  void followWindow(QQuickWindow* window);
  // Works out every row's `onScreen` where a row or an item above it moved since the last pass.
  void cullRows();
  // Looks again when `item` or one of the items above it moves or changes height.
  void followMoves(QQuickItem* item);

  // A watched row, the list it shows a row of, and the `onScreen` last given to it (a row starts
  // on screen), so a pass reads no property by name.
  struct WatchedRow {
    QPointer<QQuickItem> item;
    QPointer<results::RowListModel> rows;
    bool onScreen = true;
  };
  std::vector<WatchedRow> rows_;
  std::vector<QPointer<QQuickItem>> unfollowed_;  // rows watched since the last pass
  QSet<QQuickItem*> followed_;
  QMetaObject::Connection frames_;
  bool active_ = true;
  bool due_ = false;
  int passes_ = 0;
};

}  // namespace lumvarro
