#pragma once

#include <QStringList>

namespace lumvarro {

// Draws ahead, a text at a time, the glyphs of texts the window is about to show, so that a first
// visit of a character finds its glyphs drawn and their fonts loaded. The drawing lives with the
// window's items (GlyphWarmer); SpareWarmer tells it the texts and gives it its steps.
class GlyphWarming {
 public:
  virtual ~GlyphWarming() = default;
  // The texts the same view models give the window for the build it shows: the fonts of the
  // window's texts that show them are the fonts the noted texts are drawn in.
  virtual void noteShownTexts(const QStringList& texts) = 0;
  // Texts a view model would show for another character, in the current language.
  virtual void noteTexts(const QStringList& texts) = 0;
  // The language changed: the texts noted and not drawn yet are dropped, and the fonts the window
  // draws them in are found again.
  virtual void forgetTexts() = 0;
  // Draws one noted text's glyphs that are not drawn yet in one of those fonts; false when
  // nothing is left to draw.
  virtual bool drawNext() = 0;
};

}  // namespace lumvarro
