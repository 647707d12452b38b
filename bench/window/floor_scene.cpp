#include "floor_scene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <memory>

#include "instruction_counter.h"
#include "run_support.h"

namespace lumvarro::bench {
namespace {

class FloorWindow {
 public:
  explicit FloorWindow(const QSize& size) : text_(&engine_) {
    text_.setData("import QtQuick\nText {}", QUrl());
    window_.setColor(Qt::white);
    window_.resize(size);
    QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { framed_ = true; });
    window_.show();
    shown_ = waitUntil([this] { return framed_; }, timeoutMs());
  }

  bool shown() const { return shown_; }
  bool hardwareCounters() const { return counter_.available(); }

  // Lays out one Text item for each of `texts`, showing its old string; false where none can be
  // made.
  bool prepare(const std::vector<AlteredText>& texts) {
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

  // Alters the texts to their new strings and measures the store to the frame.
  void measure(const std::vector<AlteredText>& texts, int change, ChangeMeasure& m) {
    framed_ = false;
    if (underValgrind()) startCallgrindCollection();
    QElapsedTimer clock;
    clock.start();
    counter_.start();
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setProperty("text", texts[i].after);
    // As the app does after a redraw: the frame is asked for at once.
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
    m.floorFramed = waitUntil([this] { return framed_; }, timeoutMs());
    m.floorInstructions = counter_.stop();
    m.floorMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (underValgrind()) {
      dumpCallgrindCounts(QStringLiteral("floor %1 frame").arg(change).toUtf8().constData());
      stopCallgrindCollection();
    }
  }

  void clear() {
    container_.reset();
    items_.clear();
    frame();
  }

 private:
  static int timeoutMs() { return underValgrind() ? 120000 : 2000; }

  void show(const std::vector<AlteredText>& texts, QString AlteredText::*which) {
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setProperty("text", texts[i].*which);
    frame();
  }

  void frame() {
    framed_ = false;
    window_.update();
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
    (void)waitUntil([this] { return framed_; }, timeoutMs());
  }

  QQmlEngine engine_;
  QQmlComponent text_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> container_;
  std::vector<QQuickItem*> items_;  // owned by the container
  InstructionCounter counter_;
  bool framed_ = false;
  bool shown_ = false;
};

}  // namespace

void measureFloor(const QSize& windowSize, ScriptRun& run) {
  FloorWindow floor(windowSize);
  if (!floor.shown()) return;
  for (std::size_t i = 0; i < run.changes.size(); ++i) {
    ChangeMeasure& m = run.changes[i];
    // A change that only gave texts another font alters no string here: no frame would follow.
    const auto altersString = [](const AlteredText& t) { return t.before != t.after; };
    if (!m.textsCaptured ||
        std::none_of(m.alteredTexts.begin(), m.alteredTexts.end(), altersString))
      continue;
    if (!floor.prepare(m.alteredTexts)) return;
    floor.measure(m.alteredTexts, static_cast<int>(i), m);
    floor.clear();
  }
}

}  // namespace lumvarro::bench
