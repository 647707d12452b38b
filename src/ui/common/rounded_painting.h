#pragma once
// A rounded rectangle of one colour (and an optional border) painted with the painter's calls Qt's
// software renderer makes for a Rectangle: its four corners copied from a picture of a circle and
// plain fills between them. The renderer draws a Rectangle's circle again whenever the Rectangle
// takes a new size; here one picture serves every box of the same radius, colours and device
// pixel ratio, drawn once.

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace lumvarro {

// What a rounded box paints: `rect` is its box grown to whole pixels, `radius` the radius its
// corners take at that size, `border` the border's width in whole pixels (0 for none).
struct RoundedLook {
  QRect rect;
  int radius = 0;
  QColor color;
  int border = 0;
  QColor borderColor;
  bool operator==(const RoundedLook&) const = default;
};

// The look of a box of `width` x `height` with corners of `radius` and a border of
// `borderWidth` in `borderColor`, as a Rectangle's software node takes them: the radius is cut to
// half the shorter side, in whole pixels; a border shows when its colour and its width rounded to
// whole pixels do.
RoundedLook roundedLook(qreal width, qreal height, qreal radius, const QColor& color,
                        qreal borderWidth, const QColor& borderColor);

// Whether the look paints anything.
bool paintsSomething(const RoundedLook& look);

// The picture of the look's corners at `devicePixelRatio`: a circle of its radius, the border's
// colour round its edge, shared by every look with the same radius, colours and border.
QPixmap cornerPicture(const RoundedLook& look, qreal devicePixelRatio);

// Paints the look with `painter` as it is set up (transform, clip, opacity), from its
// `corners` (cornerPicture at the painter's device pixel ratio), and leaves antialiasing off.
void paintRounded(QPainter& painter, const RoundedLook& look, const QPixmap& corners);

}  // namespace lumvarro
