#pragma once
// Three bars laid over one another from the same left edge, as tall as the item: the bottom bar
// is painted first and the top bar last. They draw the pixels three Rectangles of those widths
// and colours would draw, but as one node of the scene: Qt's software renderer spends most of a
// frame's bookkeeping per changed node (each adds its rectangle to the frame's region, a union
// that grows with the region), and the three bars of a damage row always change together. Other
// renderers get three plain rectangles. The item is as wide as its widest bar. Given the opaque
// colour it lies on (`backdrop`, a card's middle), it paints the colours the bars leave there as
// opaque boxes instead of blending them (see fills_over_backdrop.h).

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>
#include <array>

namespace lumvarro::results {

class OverlaidBars : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal bottomWidth READ bottomWidth WRITE setBottomWidth NOTIFY barsChanged)
  Q_PROPERTY(QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY barsChanged)
  Q_PROPERTY(qreal middleWidth READ middleWidth WRITE setMiddleWidth NOTIFY barsChanged)
  Q_PROPERTY(QColor middleColor READ middleColor WRITE setMiddleColor NOTIFY barsChanged)
  Q_PROPERTY(qreal topWidth READ topWidth WRITE setTopWidth NOTIFY barsChanged)
  Q_PROPERTY(QColor topColor READ topColor WRITE setTopColor NOTIFY barsChanged)
  Q_PROPERTY(QColor backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)
 public:
  // One bar: its width and its fill.
  struct Bar {
    qreal width = 0;
    QColor color;
    bool operator==(const Bar&) const = default;
  };
  static constexpr std::size_t kBottom = 0, kMiddle = 1, kTop = 2;

  explicit OverlaidBars(QQuickItem* parent = nullptr);

  qreal bottomWidth() const { return bars_[kBottom].width; }
  void setBottomWidth(qreal width) { setWidthOf(kBottom, width); }
  QColor bottomColor() const { return bars_[kBottom].color; }
  void setBottomColor(const QColor& color) { setColorOf(kBottom, color); }
  qreal middleWidth() const { return bars_[kMiddle].width; }
  void setMiddleWidth(qreal width) { setWidthOf(kMiddle, width); }
  QColor middleColor() const { return bars_[kMiddle].color; }
  void setMiddleColor(const QColor& color) { setColorOf(kMiddle, color); }
  qreal topWidth() const { return bars_[kTop].width; }
  void setTopWidth(qreal width) { setWidthOf(kTop, width); }
  QColor topColor() const { return bars_[kTop].color; }
  void setTopColor(const QColor& color) { setColorOf(kTop, color); }
  QColor backdrop() const { return backdrop_; }
  void setBackdrop(const QColor& backdrop);

 Q_SIGNALS:
  void barsChanged();
  void backdropChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void setWidthOf(std::size_t bar, qreal width);
  void setColorOf(std::size_t bar, const QColor& color);
  void barsMoved();

  std::array<Bar, 3> bars_{};
  QColor backdrop_;
};

}  // namespace lumvarro::results
