#include "ui/results/fills_over_backdrop.h"

#include <QHash>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>

namespace lumvarro::results {
namespace {

struct BlendKey {
  QImage::Format format;
  QRgb under;
  quint64 over;
  bool operator==(const BlendKey&) const = default;
};

size_t qHash(const BlendKey& key, size_t seed = 0) {
  return qHashMulti(seed, int(key.format), key.under, key.over);
}

// A pixel of an image format, kept: the image keeps the paint engine made for it.
class OnePixel {
 public:
  QRgb blend(QImage::Format format, QRgb under, const QColor& over) {
    if (image_.format() != format) image_ = QImage(1, 1, format);
    *reinterpret_cast<QRgb*>(image_.bits()) = under;
    {
      QPainter painter(&image_);
      painter.fillRect(QRect(0, 0, 1, 1), over);
    }
    return *reinterpret_cast<const QRgb*>(image_.constBits());
  }

 private:
  QImage image_;
};

// The cut lines of the boxes along one axis: every first pixel and every pixel after a last one.
using Lines = QVarLengthArray<int, 32>;
Lines edges(const std::vector<PixelBox>& boxes, bool across) {
  Lines lines;
  for (const PixelBox& box : boxes) {
    lines.push_back(across ? box.pixels.left() : box.pixels.top());
    lines.push_back(across ? box.pixels.right() + 1 : box.pixels.bottom() + 1);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

}  // namespace

bool blendsAhead(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

QRgb leftOver(QImage::Format format, QRgb under, const QColor& over) {
  // Few colours meet in a window: the same pairs come back every frame.
  thread_local QHash<BlendKey, QRgb> known;
  const BlendKey key{format, under, over.rgba64()};
  if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
  // A new pair (another theme's colours) is painted on one pixel kept for it.
  thread_local OnePixel pixel;
  const QRgb left = pixel.blend(format, under, over);
  if (known.size() > 1024) known.clear();
  known.insert(key, left);
  return left;
}

bool opaqueOverBackdrop(const std::vector<PixelBox>& boxes, const QColor& backdrop,
                        QImage::Format format, std::vector<PixelBox>& opaque) {
  opaque.clear();
  const QRgb ground = leftOver(format, 0xff000000, backdrop);
  const Lines columns = edges(boxes, true);
  const Lines rows = edges(boxes, false);
  for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
    for (qsizetype column = 0; column + 1 < columns.size(); ++column) {
      const QRect cell(QPoint(columns[column], rows[row]),
                       QPoint(columns[column + 1] - 1, rows[row + 1] - 1));
      QRgb pixel = ground;
      bool covered = false;
      for (const PixelBox& box : boxes) {
        if (!box.pixels.contains(cell.topLeft())) continue;
        pixel = leftOver(format, pixel, box.color);
        covered = true;
      }
      if (!covered) continue;
      if (qAlpha(pixel) != 255) return false;
      const QColor colour = QColor::fromRgb(pixel);
      // A cell beside the last one in the same colour widens it.
      if (!opaque.empty()) {
        QRect& last = opaque.back().pixels;
        if (opaque.back().color == colour && last.top() == cell.top() &&
            last.bottom() == cell.bottom() && last.right() + 1 == cell.left()) {
          last.setRight(cell.right());
          continue;
        }
      }
      opaque.push_back({cell, colour});
    }
  }
  return true;
}

}  // namespace lumvarro::results
