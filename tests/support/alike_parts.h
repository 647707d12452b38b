#pragma once
// Pixel tests that draw an item of ours beside what it stands for (Rectangles, plain Texts) in one
// window, and compare the two parts of the window's picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QRect>
#include <QScreen>
#include <QTest>

namespace lumvarro::testing {

// The part of `image` within `rect`, in one format whatever the picture's own.
inline QImage partOf(const QImage& image, const QRect& rect) {
  return image.copy(rect).convertToFormat(QImage::Format_ARGB32);
}

// Lets `window` draw the change, then compares its parts `first` and `second`, in a new frame of
// the whole window and in the window as its frames left it.
inline void expectAlikeParts(QQuickWindow& window, const QRect& first, const QRect& second,
                             const char* step) {
  QTest::qWait(50);
  const QImage whole = window.grabWindow();
  EXPECT_EQ(partOf(whole, first), partOf(whole, second)) << step << ", a whole frame";
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
  EXPECT_EQ(partOf(shown, first), partOf(shown, second)) << step << ", as repainted";
}

// The same for the window's first column `width` wide and the one beside it.
inline void expectAlikeColumns(QQuickWindow& window, int width, const char* step) {
  const int height = window.height();
  expectAlikeParts(window, QRect(0, 0, width, height), QRect(width, 0, width, height), step);
}

}  // namespace lumvarro::testing
