#pragma once
// A language switch gives a new string to every text of the window, also to the texts its
// scrolling columns show only further down. A text that lies wholly below what its clipping
// ancestors let through can move nothing shown: it can only push down what stands below it. Such
// texts held through the switch (TextLayoutHold) stay held past the switch's frame and are laid
// out afterwards, a few at a time, while the window is idle, so the frame lays out and draws only
// what it shows.
//
// A held text keeps its old layout, size and picture, so nothing may show it or stand by it while
// it is held: before each frame, once the polish has placed the items, a text no longer wholly
// below is laid out and the window placed again, until none is (a scroll, a resize or a group
// opened above it brings it up); the input a window is given (a press, a wheel, a key, a resize),
// and a redraw of the build or the language, lay out every text deferred first, before anything
// scrolls or reads a size. complete() lays them out for any caller that reads their sizes.
//
// Only a text whose nearest ancestor reaching into view stacks its children one below the other
// (a Column or a ColumnLayout) is deferred: what its size decides there is the place of what
// follows it, further below.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <utility>
#include <vector>

#include "ui/common/cjk_face_hold.h"

class QQuickWindow;

namespace lumvarro {

class TextLayoutDeferral : public QObject {
 public:
  static TextLayoutDeferral& instance();

  // Completes the texts `hold` holds (each lays out once), but keeps holding those that lie
  // wholly below their view, to be completed after the frame.
  void releaseShown(TextLayoutHold& hold);
  // Lays out every text deferred, now.
  void complete();
  bool deferring() const { return held_.holding(); }
  // The texts deferred, those gone since included (null), for tests.
  const std::vector<QPointer<QQuickItem>>& deferred() const { return held_.held(); }

  // The texts completed per turn of the event loop while the window is idle.
  static constexpr int kTextsPerSlice = 24;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TextLayoutDeferral() = default;

  // The bottom of what the clipping ancestors of the texts let through, worked out once per
  // nearest clipping ancestor while the items stand where they are.
  class ShownBottoms {
   public:
    qreal of(const QQuickItem& text);

   private:
    std::vector<std::pair<const QQuickItem*, qreal>> known_;
  };
  // Whether `text` may keep its old layout: it lies wholly below what its clipping ancestors
  // let through, and what its size decides stands below it.
  static bool mayWait(QQuickItem& text, ShownBottoms& bottoms);
  // Before a frame, after its polish: lays out the texts that no longer may wait, and places the
  // items of `window` again, until every text left lies wholly below its view.
  void beforeFrame(QQuickWindow* window);
  // Lays out some of the texts left, and asks for the next slice while any is left.
  void completeSlice();
  void followWindow(QQuickWindow* window);
  void unfollowWindows();

  TextLayoutHold held_;
  std::vector<QPointer<QQuickWindow>> windows_;
  std::vector<QMetaObject::Connection> connections_;
  bool sliceDue_ = false;
  bool inFrame_ = false;
};

}  // namespace lumvarro
