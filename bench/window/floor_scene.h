#pragma once
// Qt's own floor for each change of the script: a bare window, with the same renderer and size as
// the app's, holding nothing but plain Text items, one for each text the change altered in the
// app, with the same string before and after, font, colour and place (a text the app clipped away
// lies outside the bare window, laid out but not drawn). The floor of a change is the cost, from
// the store to the swapped frame, of altering those texts from their old strings to their new
// ones, with their glyphs already loaded. The app's cost over its floor is what our own code adds.
//
// Two floors: the bare one, and the fair one, whose window also holds a static scene of the app's
// size (scene_census.h: as many Rectangles, Texts and holding items as the app's window shows, in
// the same shares, laid out over the window). On a renderer that draws the whole window in every
// frame (OpenGL, the software rasterizers) a frame's render cost follows the scene's size: the
// fair floor counts that as Qt's, so that the ratio to it says what our own code adds.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <memory>
#include <vector>

#include "frame_clock.h"
#include "scene_census.h"
#include "shown_texts.h"

namespace lumvarro::bench {

class FloorWindow {
 public:
  // With `staticScene`, the fair floor: a static scene of those counts under the altered texts.
  explicit FloorWindow(const QSize& size, const SceneCensus* staticScene = nullptr);

  bool shown() const { return shown_; }
  const FrameClock& clock() const { return clock_; }

  // Shows `texts` altered in the bare window and measures it; false where no frame followed or
  // the change altered no string (a text that only took another font: no frame would follow).
  // Under callgrind the frame is collected on its own, as a dump named "floor <change> frame" (the
  // fair floor's "fair_floor <change> frame").
  bool measure(const std::vector<AlteredText>& texts, int change, FrameTimes& times);
  // A frame with nothing changed: update() and an update request.
  bool measureUnchanged(FrameTimes& times);

 private:
  static int timeoutMs();
  void layOut(const SceneCensus& scene);
  QQuickItem* make(QQmlComponent& component, QQuickItem* parent);
  bool prepare(const std::vector<AlteredText>& texts);
  void show(const std::vector<AlteredText>& texts, QString AlteredText::*which);
  void clear();
  bool frame();

  QQmlEngine engine_;
  QQmlComponent text_;
  QQmlComponent rectangle_;
  QQmlComponent holder_;
  QQuickWindow window_;
  FrameClock clock_;
  std::unique_ptr<QQuickItem> staticScene_;  // none in the bare floor
  const char* dumpName_;                     // of its frames under callgrind
  std::unique_ptr<QQuickItem> container_;
  std::vector<QQuickItem*> items_;  // owned by the container
  bool shown_ = false;
};

}  // namespace lumvarro::bench
