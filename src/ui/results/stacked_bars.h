#pragma once
// A stacked bar: its segments (BarSegment children, made by a Repeater or written out) stand side
// by side from its left edge in the order of their `order`, as a Row would place them, and it
// paints them as one node with the pixels of a Rectangle per segment (see painted_fills.h): a
// change of one segment's width moves every segment after it, and the software renderer's
// bookkeeping of a frame costs per changed node. A segment that is hidden or has no width or
// height is left where it stands and takes no room. The bar is as wide as its segments together
// and as tall as the tallest; a change of a segment places the others at once, so a step of a
// segment's move draws no second frame for the placing. Given the opaque colour it lies on
// (`backdrop`, a card's middle), it paints its segments as opaque boxes of the colours they leave
// there instead of blending them (see fills_over_backdrop.h).

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>
#include <vector>

namespace lumvarro::results {

// One segment of a StackedBars: a box of the item's size filled with `fill`, drawn by its bar.
class BarSegment : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY fillChanged)
  // Where the segment stands among its bar's segments (a Repeater's delegate gives its index).
  Q_PROPERTY(int order READ order WRITE setOrder NOTIFY orderChanged)
 public:
  explicit BarSegment(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  QColor fill() const { return fill_; }
  void setFill(const QColor& fill);
  int order() const { return order_; }
  void setOrder(int order);

 Q_SIGNALS:
  void fillChanged();
  void orderChanged();

 private:
  QColor fill_;
  int order_ = 0;
};

class StackedBars : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)
 public:
  explicit StackedBars(QQuickItem* parent = nullptr);

  QColor backdrop() const { return backdrop_; }
  void setBackdrop(const QColor& backdrop);

 Q_SIGNALS:
  void backdropChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

 private:
  void watch(BarSegment* segment);
  // Places the shown segments side by side and sizes the bar; repaints it.
  void place();

  std::vector<BarSegment*> segments_;
  QColor backdrop_;
};

}  // namespace lumvarro::results
