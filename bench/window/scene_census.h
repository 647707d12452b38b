#pragma once
// What a window shows, counted: the visible items under its content item that lie in view, as
// Rectangles, Texts, other items that draw (an image, a shape, a text field) and items that only
// hold others, with the mean length of the texts. The fair floor (floor_scene.h) lays out a
// static scene of the same counts, so that it costs what any scene of the app's size costs.

#include <QString>

class QQuickWindow;

namespace lumvarro::bench {

struct SceneCensus {
  int rectangles = 0;
  int texts = 0;
  int otherDrawn = 0;  // items with contents of their own that are neither
  int holders = 0;     // items that draw nothing themselves
  double meanTextLength = 0;

  int items() const { return rectangles + texts + otherDrawn + holders; }
  // "1330 items: 40 % Rectangles, 35 % Texts (9.2 characters), 3 % other, 22 % holders"
  QString describe() const;
};

SceneCensus countVisibleItems(QQuickWindow& window);

}  // namespace lumvarro::bench
