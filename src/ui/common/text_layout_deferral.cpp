#include "ui/common/text_layout_deferral.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <QEvent>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

#include "ui/common/shown_band.h"

namespace lumvarro {
namespace {

QRectF placeInScene(const QQuickItem& item) {
  return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// Whether `item` stands in its parent where its place puts it, neither scaled nor turned.
bool movesOnly(const QQuickItem& item) {
  const QQuickItemPrivate* d = QQuickItemPrivate::get(&item);
  return d->scale() == 1 && d->rotation() == 0 && d->transforms.isEmpty();
}

// Whether `item` places its children one below the other, each after the one before: the size of
// a child then decides the places of the children after it alone.
bool stacksDown(const QQuickItem& item) {
  return item.inherits("QQuickColumn") || item.inherits("QQuickColumnLayout");
}

// The input that may scroll a view, open a group or read what a text shows.
bool mayMoveItems(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Resize:
      return true;
    default:
      return false;
  }
}

}  // namespace

TextLayoutDeferral& TextLayoutDeferral::instance() {
  static TextLayoutDeferral deferral;
  return deferral;
}

qreal TextLayoutDeferral::ShownBottoms::of(const QQuickItem& text) {
  const QQuickItem* clip = text.parentItem();
  while (clip != nullptr && !clip->clip()) clip = clip->parentItem();
  if (clip == nullptr) return text.window()->height();
  for (const auto& [known, bottom] : known_)
    if (known == clip) return bottom;
  return known_.emplace_back(clip, shownBandWithin(*clip).bottom).second;
}

bool TextLayoutDeferral::mayWait(QQuickItem& text, ShownBottoms& bottoms) {
  QQuickWindow* window = text.window();
  if (window == nullptr) return false;
  const qreal shownBottom = bottoms.of(text);
  qreal top = placeInScene(text).top();
  if (top < shownBottom) return false;
  // Each item's top from its child's, going up (a mapping to the scene walks every item above).
  for (const QQuickItem *child = &text, *up = text.parentItem(); up != nullptr;
       child = up, up = up->parentItem()) {
    top = movesOnly(*child) ? top - child->y() : placeInScene(*up).top();
    if (top < shownBottom) return stacksDown(*up);
  }
  return false;
}

void TextLayoutDeferral::releaseShown(TextLayoutHold& hold) {
  // The texts deferred before are laid out first: their sizes place the texts judged here.
  complete();
  ShownBottoms bottoms;
  for (const QPointer<QQuickItem>& text : hold.takeAll()) {
    if (!text) continue;
    if (mayWait(*text, bottoms)) {
      held_.takeOver(text);
      followWindow(text->window());
    } else {
      TextLayoutHold::complete(text);
    }
  }
}

void TextLayoutDeferral::complete() {
  sliceDue_ = false;
  unfollowWindows();
  held_.release();
}

void TextLayoutDeferral::beforeFrame(QQuickWindow* window) {
  if (inFrame_ || !deferring()) return;
  inFrame_ = true;
  bool placedAgain = false;
  for (bool laidOut = true; laidOut;) {
    laidOut = false;
    ShownBottoms bottoms;  // the items stand where the polish placed them
    for (const QPointer<QQuickItem>& text : held_.takeAll()) {
      if (!text) continue;
      if (text->window() != window ? text->window() != nullptr : mayWait(*text, bottoms)) {
        held_.takeOver(text);
      } else {
        TextLayoutHold::complete(text);
        laidOut = true;
      }
    }
    if (!laidOut) break;
    // The texts laid out changed size: the items they place are placed again before the frame.
    QQuickWindowPrivate::get(window)->polishItems();
    placedAgain = true;
  }
  // The others that look at the items after the polish see them where they are now.
  if (placedAgain) Q_EMIT window->afterAnimating();
  inFrame_ = false;
  if (!deferring()) unfollowWindows();
}

void TextLayoutDeferral::completeSlice() {
  if (!sliceDue_) return;
  std::vector<QPointer<QQuickItem>> texts = held_.takeAll();
  const auto slice = std::min<std::size_t>(texts.size(), kTextsPerSlice);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i]) continue;
    if (i < slice)
      TextLayoutHold::complete(texts[i]);
    else
      held_.takeOver(texts[i]);
  }
  if (deferring())
    QTimer::singleShot(0, this, &TextLayoutDeferral::completeSlice);
  else
    complete();
}

bool TextLayoutDeferral::eventFilter(QObject* watched, QEvent* event) {
  if (mayMoveItems(event->type())) complete();
  return QObject::eventFilter(watched, event);
}

void TextLayoutDeferral::followWindow(QQuickWindow* window) {
  if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) return;
  windows_.emplace_back(window);
  window->installEventFilter(this);
  connections_.push_back(connect(window, &QQuickWindow::afterAnimating, this,
                                 [this, window] { beforeFrame(window); }));
  // The texts left are laid out once the switch's frame is shown, while the window is idle.
  connections_.push_back(connect(window, &QQuickWindow::frameSwapped, this, [this] {
    if (std::exchange(sliceDue_, true)) return;
    QTimer::singleShot(0, this, &TextLayoutDeferral::completeSlice);
  }));
}

void TextLayoutDeferral::unfollowWindows() {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  for (const QPointer<QQuickWindow>& window : windows_)
    if (window) window->removeEventFilter(this);
  windows_.clear();
}

}  // namespace lumvarro
