#pragma once

#include <QChar>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <deque>
#include <vector>

#include "app/warming/glyph_warming.h"
#include "ui/common/glyph_canvas.h"

class QQuickWindow;

namespace lumvarro {

// Draws noted texts into a small image of its own, in the fonts of the window's texts that show
// Chinese or Japanese characters, the way the window's software renderer draws them (the same
// fonts, device pixel ratio and image format), so that Qt's fonts and its glyph cache, shared with
// the window, hold the glyphs before a first visit shows them. The glyph cache keeps a glyph per
// quarter of a pixel it starts at across the line (the app's faces are hinted lightly, which
// places glyphs between pixels), so each text is drawn at each of the four. Texts the app's own
// face draws whole are left: their glyphs are the ones every view shows already.
// A text the own face draws whole is laid out once in its own font when it first gets a Chinese
// or Japanese string, before it is given the CJK face (cjk_face.h): that font then loads the
// system's fallback face for the string's script. Those fonts lay out one character of each
// script the noted texts have, so the fallback faces are loaded before a first visit, and each
// noted text is laid out in them too, so the fallback faces hold its glyphs' metrics (loading a
// Chinese or Japanese glyph's metrics costs about as much as laying out a short text).
// The fonts it has drawn or laid out in stay held, so Qt's font cache keeps their loaded faces
// instead of dropping ones no text held for a while and loading them again for the next text
// that shows them.
// In every language, English too, the labels noted are measured ahead (LabelWidths::measureAhead),
// one label per step once no glyph is left to draw.
class GlyphWarmer : public GlyphWarming {
 public:
  explicit GlyphWarmer(QQuickWindow& window);

  bool noteShownTexts(const QStringList& texts) override;
  void noteTexts(const QStringList& texts) override;
  void noteLabels(const QStringList& labels) override;
  void forgetTexts() override;
  bool drawNext() override;

  // Whether `character` was drawn in `font`.
  bool drew(const QFont& font, char32_t character) const;
  // Whether `font` has laid out a character of `script` (with the fallback face it needs).
  bool laidOut(const QFont& font, QChar::Script script) const;
  // Whether `font`, a font of the own face's texts, has laid out `character`.
  bool laidOut(const QFont& font, char32_t character) const;
  // The drawings made: one per text and font with a character not drawn in it before.
  int drawings() const { return drawings_; }
  // The labels measured ahead, one per step.
  int labelsMeasured() const { return labelsMeasured_; }
  // The characters of `text` the app font's own face lacks.
  static QSet<char32_t> othersOf(const QString& text);

 private:
  struct FontDrawn {
    QFont font;
    QSet<char32_t> drawn;  // the characters the app's own face lacks, drawn in it
    QSet<int> scripts;     // the scripts laid out in it, for the texts of the own face
    QSet<char32_t> laid;   // the characters the own face lacks laid out in it, for those too
  };
  struct Noted {
    QString text;
    QSet<char32_t> others;
  };

  // The fonts of the window's texts that show a character the app's own face lacks, and those
  // of the texts it draws whole.
  void findFonts();
  std::size_t heldIndex(const QFont& font);
  const FontDrawn* heldFor(const QFont& font) const;
  void noteScripts(const QSet<char32_t>& others);
  // Lays the samples of the scripts not laid out yet out in one font of the own face's texts;
  // false when every such font has them all.
  bool layOutNextSamples();
  void draw(const QString& text, const QFont& font);
  void layOut(const QString& text, const QFont& font);
  // Draws the next noted text in one font of fonts_, or lays it out in one of ownFaceFonts_;
  // false when none is left.
  bool drawNextText();
  // Measures `label` in the fonts a chip may show it in.
  void measureLabel(const QString& label);

  QPointer<QQuickWindow> window_;
  std::deque<Noted> pending_;
  QSet<QString> noted_;                    // in the current language
  std::deque<QString> labels_;             // to measure
  QSet<QString> labelsNoted_;              // in the current language
  std::vector<std::size_t> fonts_;         // the fonts to draw in, as indexes into held_
  std::vector<std::size_t> ownFaceFonts_;  // the fonts of the own face's texts, indexes too
  QHash<int, char32_t> samples_;           // a character of each script the noted texts have
  std::vector<FontDrawn> held_;            // every font drawn in, held for its loaded faces
  bool fontsFound_ = false;
  // The next of fonts_, then of ownFaceFonts_, for the text in front of pending_.
  std::size_t nextFont_ = 0;
  GlyphCanvas canvas_;
  int drawings_ = 0;
  int labelsMeasured_ = 0;
};

}  // namespace lumvarro
