#include "ui/common/glyph_canvas.h"

#include <QFont>
#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>

namespace lumvarro {

namespace {

// The image's size: a line of the widest texts in the largest letters, so that every glyph drawn
// falls inside it and is drawn rather than clipped away. A longer text's lines are drawn over one
// another.
constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 160;
// The places across a pixel the glyph cache keeps a glyph for, in a face hinted lightly.
constexpr int kSubPixelPlaces = 4;

}  // namespace

void GlyphCanvas::draw(const QQuickWindow& window, const QString& text, const QFont& font) {
  // The software renderer paints a window into an image of the screen's format at the window's
  // device pixel ratio: an image of the same kind takes glyphs from the same cache.
  const qreal ratio = window.effectiveDevicePixelRatio();
  if (image_.isNull() || image_.devicePixelRatio() != ratio) {
    const QImage::Format format =
        window.format().hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    image_ = QImage(QSize(kImageWidth, kImageHeight) * ratio, format);
    image_.setDevicePixelRatio(ratio);
  }
  QTextLayout layout(text, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(kImageWidth);
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  QPainter painter(&image_);
  painter.setPen(Qt::black);
  for (int place = 0; place < kSubPixelPlaces; ++place)
    layout.draw(&painter, QPointF(qreal(place) / kSubPixelPlaces, 0));
}

}  // namespace lumvarro
