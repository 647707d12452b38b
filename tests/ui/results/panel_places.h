#pragma once
// Where the main window's panels put their bars: each item's place from the window's content down
// to the bar, as the Japanese and Chinese stat and damage panels lay them out at the window sizes
// players have. The steps are fractional and their sums land on or next to half a pixel, where
// single and double precision round apart. A window of such nested items shows the bars drawn one
// way or another.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <vector>

#include "qml_window.h"

namespace lumvarro::testing {

using Places = std::vector<QPointF>;

// A white window of `size` showing `content` inside items at `places`, outermost first.
inline QByteArray placedWindow(QSize size, const Places& places, const QByteArray& content) {
  QByteArray qml = "import QtQuick\nimport Lumvarro\nWindow {\nvisible: true\ncolor: \"white\"\n";
  qml += "width: " + QByteArray::number(size.width()) + "\n";
  qml += "height: " + QByteArray::number(size.height()) + "\n";
  for (const QPointF& place : places)
    qml += "Item {\nx: " + QByteArray::number(place.x(), 'g', 17) +
           "\ny: " + QByteArray::number(place.y(), 'g', 17) + "\n";
  qml += content;
  for (std::size_t i = 0; i < places.size(); ++i) qml += "}\n";
  return qml + "}\n";
}

// The window showing `drawn` at `places` has the pixels of the window showing `expected` there,
// which shows more than the bare window.
inline void expectSamePixels(QSize size, const Places& places, const QString& expected,
                             const QString& drawn) {
  QmlWindow expectedWindow(placedWindow(size, places, expected.toUtf8()), {});
  QmlWindow drawnWindow(placedWindow(size, places, drawn.toUtf8()), {});
  ASSERT_NE(expectedWindow.window(), nullptr);
  ASSERT_NE(drawnWindow.window(), nullptr);
  const QImage want = expectedWindow.window()->grabWindow().convertToFormat(QImage::Format_ARGB32);
  QImage bare(size, QImage::Format_ARGB32);
  bare.fill(Qt::white);
  EXPECT_NE(want, bare);
  EXPECT_EQ(drawnWindow.window()->grabWindow().convertToFormat(QImage::Format_ARGB32), want);
}

// Places of damage rows' bars (x 960 to 1440 from the window's left, y 170 to 981).
inline const std::vector<Places>& damageBarPlaces() {
  static const std::vector<Places> places{
      {{0, 56}, {1200, 0}, {10, 10}, {10, 10}, {0, 41.900000000000006}, {0, 72.600000000000009}},
      // Half a pixel down in single precision, a little less in double.
      {{0, 56},
       {1200, 0},
       {10, 10},
       {10, 10},
       {0, 41.900000000000006},
       {0, 96.600000000000009},
       {0, 717.59999999999991},
       {0, 48.400000000000006}},
      {{0, 56},
       {1440, 0},
       {10, 10},
       {10, 10},
       {0, 41.900000000000006},
       {0, 72.400000000000006},
       {0, 586.79999999999995},
       {0, 48.400000000000006}},
      // The same in a column scrolled down.
      {{0, 56},
       {960, 0},
       {0, -553},
       {10, 10},
       {10, 10},
       {0, 41.900000000000006},
       {0, 96.600000000000009},
       {0, 436.40000000000003},
       {0, 72.600000000000009}},
  };
  return places;
}

// Places of stat blocks' stacked bars (x 640 to 800 from the window's left, y 202 to 464).
inline const std::vector<Places>& statBarPlaces() {
  static const std::vector<Places> places{
      {{0, 56}, {800, 0}, {10, 10}, {10, 10}, {0, 39}, {0, 18}, {0, 69.400000000000006}},
      {{0, 56},
       {800, 0},
       {10, 10},
       {10, 10},
       {0, 39},
       {0, 203.10000000000002},
       {0, 18},
       {0, 39.700000000000003}},
      // Half a pixel down in single precision, a little less in double.
      {{0, 56},
       {800, 0},
       {10, 10},
       {10, 10},
       {0, 39},
       {0, 286.80000000000001},
       {0, 18},
       {0, 39.700000000000003}},
      {{0, 56},
       {640, 0},
       {10, 10},
       {10, 10},
       {0, 39},
       {0, 290.80000000000001},
       {0, 18},
       {0, 39.700000000000003}},
  };
  return places;
}

}  // namespace lumvarro::testing
