#include "floor_scene.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "run_support.h"

namespace lumvarro::bench {

FloorWindow::FloorWindow(const QSize& size, const SceneCensus* staticScene)
    : text_(&engine_),
      rectangle_(&engine_),
      holder_(&engine_),
      clock_(window_),
      dumpName_(staticScene ? "fair_floor" : "floor") {
  text_.setData("import QtQuick\nText {}", QUrl());
  rectangle_.setData("import QtQuick\nRectangle {}", QUrl());
  holder_.setData("import QtQuick\nItem {}", QUrl());
  window_.setColor(Qt::white);
  window_.resize(size);
  if (staticScene) layOut(*staticScene);
  window_.show();
  const int before = clock_.frames();
  shown_ = waitUntil([&] { return clock_.frames() > before; }, timeoutMs() * 10);
}

QQuickItem* FloorWindow::make(QQmlComponent& component, QQuickItem* parent) {
  auto* item = qobject_cast<QQuickItem*>(component.create());
  if (!item) return nullptr;
  item->setParent(parent);
  item->setParentItem(parent);
  return item;
}

// The static scene: the drawn items in a grid over the window, a Text or a Rectangle (an item
// that draws something else counts as one) in each cell in the app's shares, and the holding
// items, which draw nothing, as empty items. The Rectangles are opaque, as a plain scene's
// backgrounds are; the Texts are the app's mean length, in the window's default font.
void FloorWindow::layOut(const SceneCensus& scene) {
  staticScene_ = std::make_unique<QQuickItem>(window_.contentItem());
  const int drawn = scene.rectangles + scene.otherDrawn + scene.texts;
  if (drawn > 0) {
    const double width = window_.width(), height = window_.height();
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(drawn * width / height))));
    const int rows = (drawn + columns - 1) / columns;
    const double cellWidth = width / columns, cellHeight = height / rows;
    const QString line =
        QString(static_cast<qsizetype>(std::lround(scene.meanTextLength)), QLatin1Char('8'));
    int textsLeft = scene.texts;
    for (int i = 0; i < drawn; ++i) {
      // Texts spread evenly among the cells: the i-th cell holds one when the share so far
      // falls behind the app's.
      const bool text = textsLeft > 0 && static_cast<long long>(scene.texts - textsLeft) * drawn <=
                                             static_cast<long long>(i) * scene.texts;
      QQuickItem* item = make(text ? text_ : rectangle_, staticScene_.get());
      if (!item) return;
      item->setPosition(QPointF((i % columns) * cellWidth, (i / columns) * cellHeight));
      if (text) {
        --textsLeft;
        item->setProperty("text", line);
      } else {
        item->setSize(QSizeF(cellWidth - 2, cellHeight - 2));
        item->setProperty("color", QColor(0xee, 0xee, 0xee));
      }
    }
  }
  for (int i = 0; i < scene.holders; ++i) make(holder_, staticScene_.get());
}

bool FloorWindow::measureUnchanged(FrameTimes& times) {
  if (!shown_) return false;
  const bool framed = frame();
  if (framed) times = clock_.times();
  return framed;
}

int FloorWindow::timeoutMs() {
  return underValgrind() ? 120000 : 2000;
}

bool FloorWindow::measure(const std::vector<AlteredText>& texts, int change, FrameTimes& times) {
  const auto altersString = [](const AlteredText& t) { return t.before != t.after; };
  if (!shown_ || std::none_of(texts.begin(), texts.end(), altersString) || !prepare(texts))
    return false;
  if (underValgrind()) {
    clock_.onMeasuredSwap([change, name = dumpName_] {
      dumpCallgrindCounts(QStringLiteral("%1 %2 frame")
                              .arg(QLatin1StringView(name))
                              .arg(change)
                              .toUtf8()
                              .constData());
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
    QQuickItem* item = make(text_, container_.get());
    if (!item) return false;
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
