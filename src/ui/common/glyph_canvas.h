#pragma once

#include <QImage>

class QFont;
class QQuickWindow;
class QString;

namespace lumvarro {

// A throwaway image texts are drawn into so that Qt's glyph cache holds their glyphs before the
// window draws them: an image of the kind the window's software renderer paints into, and each
// text drawn at each place across a pixel the cache keeps a glyph for.
class GlyphCanvas {
 public:
  void draw(const QQuickWindow& window, const QString& text, const QFont& font);

 private:
  QImage image_;
};

}  // namespace lumvarro
