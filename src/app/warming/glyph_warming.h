#pragma once

#include <QStringList>

namespace lumvarro {

// Draws ahead, a text at a time, the glyphs of texts the window is about to show, so that a first
// visit of a character finds its glyphs drawn and their fonts loaded, and measures ahead the
// labels it measures on one line (the options' chips), in every language. The drawing lives with
// the window's items (GlyphWarmer); SpareWarmer tells it the texts and gives it its steps.
class GlyphWarming {
 public:
  virtual ~GlyphWarming() = default;
  // The texts the same view models give the window for the build it shows, as the texts of a
  // language start to be noted: false when none of them has a character the app font's own face
  // lacks, and nothing in the language is drawn ahead.
  virtual bool noteShownTexts(const QStringList& texts) = 0;
  // Texts a view model would show for another character, in the current language.
  virtual void noteTexts(const QStringList& texts) = 0;
  // Labels a view model would show for another character at their one-line width, in the current
  // language.
  virtual void noteLabels(const QStringList& labels) = 0;
  // The language changed: the texts noted and not drawn yet are dropped, and the fonts the window
  // draws them in are found again.
  virtual void forgetTexts() = 0;
  // Draws one noted text's glyphs that are not drawn yet in one font the window shows such
  // characters in, or measures one noted label; false when nothing is left to do.
  virtual bool drawNext() = 0;
};

}  // namespace lumvarro
