#include "floor_scene.h"

#include <QCoreApplication>
#include <algorithm>

#include "run_support.h"

namespace lumvarro::bench {

FloorWindow::FloorWindow(const QSize& size) : text_(&engine_), clock_(window_) {
  text_.setData("import QtQuick\nText {}", QUrl());
  window_.setColor(Qt::white);
  window_.resize(size);
  window_.show();
  const int before = clock_.frames();
  shown_ = waitUntil([&] { return clock_.frames() > before; }, timeoutMs() * 10);
}

int FloorWindow::timeoutMs() {
  return underValgrind() ? 120000 : 2000;
}

bool FloorWindow::measure(const std::vector<AlteredText>& texts, int change, FrameTimes& times) {
  const auto altersString = [](const AlteredText& t) { return t.before != t.after; };
  if (!shown_ || std::none_of(texts.begin(), texts.end(), altersString) || !prepare(texts))
    return false;
  if (underValgrind()) {
    clock_.onMeasuredSwap([change] {
      dumpCallgrindCounts(QStringLiteral("floor %1 frame").arg(change).toUtf8().constData());
      stopCallgrindCollection();
    });
    startCallgrindCollection();
  }
  clock_.start(false);
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setProperty("text", texts[i].after);
  // As the app does after a redraw: the frame is asked for at once.
  QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
  const bool framed = waitUntil([this] { return clock_.done(); }, timeoutMs());
  if (!framed && underValgrind()) stopCallgrindCollection();
  clock_.onMeasuredSwap({});
  if (framed) times = clock_.times();
  clear();
  return framed;
}

// Lays out one Text item for each of `texts`, showing its old string; false where none can be
// made.
bool FloorWindow::prepare(const std::vector<AlteredText>& texts) {
  container_ = std::make_unique<QQuickItem>(window_.contentItem());
  items_.clear();
  for (const AlteredText& altered : texts) {
    auto* item = qobject_cast<QQuickItem*>(text_.create());
    if (!item) return false;
    item->setParent(container_.get());
    item->setParentItem(container_.get());
    item->setProperty("font", altered.font);
    item->setProperty("color", altered.color);
    // A text the app clipped away is laid out, as there, but lies where nothing is drawn.
    const QPointF away(0, altered.inView ? 0 : 4 * window_.height());
    item->setPosition(altered.at + away);
    items_.push_back(item);
  }
  // The new strings are shown once, so that their glyphs are loaded before the measure, then
  // the old ones.
  show(texts, &AlteredText::after);
  show(texts, &AlteredText::before);
  return true;
}

void FloorWindow::show(const std::vector<AlteredText>& texts, QString AlteredText::*which) {
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setProperty("text", texts[i].*which);
  frame();
}

void FloorWindow::clear() {
  container_.reset();
  items_.clear();
  frame();
}

bool FloorWindow::frame() {
  clock_.start(false);
  window_.update();
  QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
  return waitUntil([this] { return clock_.done(); }, timeoutMs());
}

}  // namespace lumvarro::bench
