/*
 * Builds a rounded box from one picture of a circle and plain fills. roundedLook turns real sizes
 * into whole pixels, cornerPicture finds or draws the circle for that look, and paintRounded puts
 * border, corners and inside together. The picture given to paintRounded must come from the same
 * look and the painter's own device pixel ratio, since the corners are cut out of it by both. The
 * pieces do not overlap, so a translucent colour is blended once.
 */
#include "ui/common/rounded_painting.h"

#include <QHash>
#include <QMarginsF>
#include <QPainter>
#include <QRectF>
#include <QtMath>
#include <algorithm>

namespace lumvarro {
namespace {

// What a corner picture depends on.
struct CornerKey {
  int radius;
  quint64 color;
  int border;
  quint64 borderColor;
  qreal devicePixelRatio;
  bool operator==(const CornerKey&) const = default;
};

// Mixes the same fields that == compares. A field left out here would only cost collisions; one
// left out of the key would give a box another look's picture.
size_t qHash(const CornerKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.radius, key.color, key.border, key.borderColor, key.devicePixelRatio);
}

// Pictures in use stay shared by their boxes; the table forgets them all once it holds this many
// (a theme's fade passes through many colours).
constexpr qsizetype kMostCornerPictures = 256;

// A circle of the look's radius in a square picture, antialiased, its colours written over a
// transparent picture as they are: the border's colour over the whole circle, the fill's over the
// circle inside the border.
QPixmap drawCorners(const RoundedLook& look, qreal devicePixelRatio) {
  const int radius = look.radius;
  const int side = qRound(radius * 2 * devicePixelRatio);
  QPixmap pixmap(side, side);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  // At radius 0 the pixmap is null and cannot be painted on; callers may still ask for it, as
  // paintRounded then ignores the picture.
  if (radius <= 0) return pixmap;
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Source replaces what is there, so a translucent fill does not let the border's circle show
  // through it.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QRectF square(0, 0, radius * 2, radius * 2);
  if (look.border > 0) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.borderColor);
    painter.drawRoundedRect(square, radius, radius);
  }
  // With radius 8 and border 2 the square of 16 shrinks to 12, and Qt limits the corner radius to
  // half of that, 6, so the fill stays a circle. A border as wide as the radius leaves no room for
  // fill.
  if (radius > look.border) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(look.color));
    const qreal border = look.border;
    painter.drawRoundedRect(square.marginsRemoved(QMarginsF(border, border, border, border)),
                            radius, radius);
  }
  return pixmap;
}

// Skips pieces without width or height, such as the side strips of a box whose corners meet.
void fillIfValid(QPainter& painter, const QRectF& rect, const QColor& color) {
  if (rect.isValid()) painter.fillRect(rect, color);
}

// The border's straight parts between the corners.
void paintBorder(QPainter& painter, const RoundedLook& look) {
  const QRect& rect = look.rect;
  const int radius = look.radius;
  // A border takes at most half the box's width or height.
  const double borderWidth = std::min<double>(look.border, rect.width() * 0.5);
  const double borderHeight = std::min<double>(look.border, rect.height() * 0.5);
  const double left = rect.x();
  const double top = rect.y();
  const double right = rect.x() + rect.width();
  const double bottom = rect.y() + rect.height();
  const QColor& color = look.borderColor;
  // In a 100 x 40 box with radius 8 and border 2, the top strip spans x 8 to 92 and y 0 to 2. With
  // radius 4 and border 6 it takes two pieces: x 4 to 96 for y 0 to 4, then x 6 to 94 for y 4 to
  // 6, clear of the sides that start at y 4.
  if (borderWidth > radius) {
    // The border reaches past the corners: its top and bottom beside and below them.
    fillIfValid(painter, QRectF(QPointF(left + radius, top), QPointF(right - radius, top + radius)),
                color);
    fillIfValid(painter,
                QRectF(QPointF(left + borderWidth, top + radius),
                       QPointF(right - borderWidth, top + borderHeight)),
                color);
    fillIfValid(painter,
                QRectF(QPointF(left + radius, bottom - radius), QPointF(right - radius, bottom)),
                color);
    fillIfValid(painter,
                QRectF(QPointF(left + borderWidth, bottom - borderHeight),
                       QPointF(right - borderWidth, bottom - radius)),
                color);
  } else {
    fillIfValid(painter,
                QRectF(QPointF(left + radius, top), QPointF(right - radius, top + borderHeight)),
                color);
    fillIfValid(
        painter,
        QRectF(QPointF(left + radius, bottom - borderHeight), QPointF(right - radius, bottom)),
        color);
  }
  fillIfValid(painter,
              QRectF(QPointF(left, top + radius), QPointF(left + borderWidth, bottom - radius)),
              color);
  fillIfValid(painter,
              QRectF(QPointF(right - borderWidth, top + radius), QPointF(right, bottom - radius)),
              color);
}

// The four corners, each a quarter of the picture; the whole picture where the box is a circle.
void paintCorners(QPainter& painter, const RoundedLook& look, const QPixmap& corners) {
  const QRect& rect = look.rect;
  const int radius = look.radius;
  // The radius is at most half the shorter side, so this holds just for a square of even size: 16
  // x 16 with radius 8, but not 15 x 15 with radius 7.
  if (radius * 2 >= rect.width() && radius * 2 >= rect.height()) {
    painter.drawPixmap(QRectF(rect), corners, QRectF(corners.rect()));
    return;
  }
  const int scaled = qRound(radius * corners.devicePixelRatio());
  const double left = rect.x();
  const double top = rect.y();
  const double right = rect.x() + rect.width();
  const double bottom = rect.y() + rect.height();
  painter.drawPixmap(QRectF(QPointF(left, top), QPointF(left + radius, top + radius)), corners,
                     QRectF(0, 0, scaled, scaled));
  painter.drawPixmap(QRectF(QPointF(right - radius, top), QPointF(right, top + radius)), corners,
                     QRectF(scaled, 0, scaled, scaled));
  painter.drawPixmap(QRectF(QPointF(left, bottom - radius), QPointF(left + radius, bottom)),
                     corners, QRectF(0, scaled, scaled, scaled));
  painter.drawPixmap(QRectF(QPointF(right - radius, bottom - radius), QPointF(right, bottom)),
                     corners, QRectF(scaled, scaled, scaled, scaled));
}

// The inside of the border: plain fills beside and between the corners.
void paintInside(QPainter& painter, const RoundedLook& look) {
  if (look.color.alpha() == 0) return;
  const qreal border = look.border;
  QRectF inside = QRectF(look.rect).marginsRemoved(QMarginsF(border, border, border, border));
  // A border of 6 in a box 10 wide would leave an inside -2 wide; at 0 nothing is filled.
  if (inside.width() < 0) inside.setWidth(0);
  if (inside.height() < 0) inside.setHeight(0);
  const double radius = std::max(0.0, double(look.radius) - border);
  if (radius <= 0) {
    painter.fillRect(inside, QBrush(look.color));
    return;
  }
  // With radius 8 and border 2 the inner radius is 6: the three fills leave out the inner corner
  // squares, which the pictures have already painted.
  painter.fillRect(QRectF(inside.x() + radius, inside.y(), inside.width() - radius * 2, radius),
                   look.color);
  painter.fillRect(
      QRectF(inside.x(), inside.y() + radius, inside.width(), inside.height() - radius * 2),
      look.color);
  painter.fillRect(QRectF(inside.x() + radius, inside.y() + inside.height() - radius,
                          inside.width() - radius * 2, radius),
                   look.color);
}

}  // namespace

RoundedLook roundedLook(qreal width, qreal height, qreal radius, const QColor& color,
                        qreal borderWidth, const QColor& borderColor) {
  RoundedLook look;
  look.rect = QRectF(0, 0, width, height).toAlignedRect();
  // A 100.3 x 15 box asked for radius 20 becomes 101 x 15, and half of 15 is cut down to 7.
  look.radius = qFloor(std::min(std::min(look.rect.width(), look.rect.height()) * 0.5, radius));
  look.color = color;
  const int border = qRound(borderWidth);
  // Without a visible border its fields keep their defaults, so looks that differ only in an
  // unseen border compare equal.
  if (borderColor.alpha() > 0 && border >= 1) {
    look.border = border;
    look.borderColor = borderColor;
  }
  return look;
}

bool paintsSomething(const RoundedLook& look) {
  return !look.rect.isEmpty() && (look.color.alpha() > 0 || look.border > 0);
}

QPixmap cornerPicture(const RoundedLook& look, qreal devicePixelRatio) {
  static QHash<CornerKey, QPixmap> pictures;
  const CornerKey key{look.radius, look.color.rgba64(), look.border,
                      look.border > 0 ? quint64(look.borderColor.rgba64()) : 0, devicePixelRatio};
  if (const auto found = pictures.constFind(key); found != pictures.cend()) return *found;
  // Pixmaps share their data by reference, so boxes that hold a picture keep it after the table is
  // emptied.
  if (pictures.size() >= kMostCornerPictures) pictures.clear();
  return *pictures.insert(key, drawCorners(look, devicePixelRatio));
}

void paintRounded(QPainter& painter, const RoundedLook& look, const QPixmap& corners) {
  // The smooth edges are in the picture already; the straight fills need hard edges to meet it
  // without seams.
  if (painter.testRenderHint(QPainter::Antialiasing))
    painter.setRenderHint(QPainter::Antialiasing, false);
  if (look.border > 0) paintBorder(painter, look);
  if (look.radius > 0) paintCorners(painter, look, corners);
  paintInside(painter, look);
}

}  // namespace lumvarro
