#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <deque>
#include <vector>

#include "app/warming/glyph_warming.h"

class QQuickWindow;

namespace lumvarro {

// Draws noted texts into a small image of its own, in the fonts of the window's texts that show
// Chinese or Japanese characters, the way the window's software renderer draws them (the same
// fonts, device pixel ratio and image format), so that Qt's fonts and its glyph cache, shared with
// the window, hold the glyphs before a first visit shows them. Texts the app's own face draws
// whole are left: their glyphs are the ones every view shows already. The fonts it has drawn in
// stay held, so Qt's font cache keeps their loaded faces instead of dropping ones no text held for
// a while and loading them again for the next text that shows them.
class GlyphWarmer : public GlyphWarming {
 public:
  explicit GlyphWarmer(QQuickWindow& window);

  bool noteShownTexts(const QStringList& texts) override;
  void noteTexts(const QStringList& texts) override;
  void forgetTexts() override;
  bool drawNext() override;

  // Whether `character` was drawn in `font`.
  bool drew(const QFont& font, char32_t character) const;
  // The drawings made: one per text and font with a character not drawn in it before.
  int drawings() const { return drawings_; }
  // The characters of `text` the app font's own face lacks.
  static QSet<char32_t> othersOf(const QString& text);

 private:
  struct FontDrawn {
    QFont font;
    QSet<char32_t> drawn;  // the characters the app's own face lacks, drawn in it
  };
  struct Noted {
    QString text;
    QSet<char32_t> others;
  };

  // The fonts of the window's texts that show a character the app's own face lacks.
  void findFonts();
  std::size_t heldIndex(const QFont& font);
  void draw(const QString& text, const QFont& font);

  QPointer<QQuickWindow> window_;
  std::deque<Noted> pending_;
  QSet<QString> noted_;             // in the current language
  std::vector<std::size_t> fonts_;  // the fonts to draw in, as indexes into held_
  std::vector<FontDrawn> held_;     // every font drawn in, held for its loaded faces
  bool fontsFound_ = false;
  std::size_t nextFont_ = 0;  // the next of fonts_ for the text in front of pending_
  QImage image_;
  int drawings_ = 0;
};

}  // namespace lumvarro
