#pragma once
// Boxes of see-through colours over a known opaque colour, turned into opaque boxes of the colours
// the painter leaves there: where a box overlaps earlier ones, the colour they leave together.
// Filling a box in an opaque colour writes its pixels; blending a see-through one reads and
// mixes each pixel beneath, several times over where bars overlap. The colours are worked out by
// the painter itself, on one pixel of the window's image format, so each opaque box holds the
// very pixels blending would leave.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <vector>

namespace lumvarro::results {

// A box in window pixels and the colour it is painted in.
struct PixelBox {
  QRect pixels;
  QColor color;
};

// Whether the painter's colours over a window image of `format` can be worked out ahead.
bool blendsAhead(QImage::Format format);

// The pixel the painter leaves when it fills `over` onto a pixel `under` of an image of `format`
// (one of those blendsAhead takes).
QRgb leftOver(QImage::Format format, QRgb under, const QColor& over);

// The opaque boxes that show `boxes`, painted in order onto `backdrop` (opaque), cut where they
// overlap; false where some part would not be opaque (then `opaque` is left incomplete).
bool opaqueOverBackdrop(const std::vector<PixelBox>& boxes, const QColor& backdrop,
                        QImage::Format format, std::vector<PixelBox>& opaque);

}  // namespace lumvarro::results
