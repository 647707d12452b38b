#pragma once
// A CJK face comes with an engine of the app's own face of its own (cjk_face.cpp), and Qt's glyph
// cache keeps each engine's glyphs apart. A switch from English into Chinese gives the texts that
// show Latin strings the Chinese face ahead, and those texts keep it on a switch back into English
// (a text is not laid out again for a face it does not use): their English strings are then drawn
// in the Chinese face's engine of the own face, which has drawn none of them, about 15 M
// instructions of glyphs in that one switch. The strings those texts showed as they took the face
// are drawn ahead in the fonts they took, after the switch, with the glyphs of the language
// switched to. Then the fonts of the window's items and popups are held (holdFontShown), a bounded
// number of items a step, so that a switch back to the face they name finds their engines loaded.

#include <QFont>
#include <QPointer>
#include <QSet>
#include <QString>
#include <deque>
#include <vector>

#include "app/warming/glyph_warming.h"
#include "ui/common/glyph_canvas.h"

class QQuickItem;
class QQuickWindow;

namespace lumvarro {

class SwitchBackGlyphs : public GlyphWarming {
 public:
  // Draws after `glyphs` has drawn what it has, in the same steps.
  SwitchBackGlyphs(QQuickWindow& window, GlyphWarming& glyphs);
  ~SwitchBackGlyphs() override;
  SwitchBackGlyphs(const SwitchBackGlyphs&) = delete;
  SwitchBackGlyphs& operator=(const SwitchBackGlyphs&) = delete;

  bool noteShownTexts(const QStringList& texts) override;
  void noteTexts(const QStringList& texts) override;
  void noteLabels(const QStringList& labels) override;
  // The strings noted at a switch stay: they are the ones a switch back shows.
  void forgetTexts() override;
  bool drawNext() override;

  // Whether `character` was drawn ahead in `font`.
  bool drew(const QFont& font, char32_t character) const;
  // The steps that found the trees of items to hold the fonts of or held some of their items'.
  int fontSteps() const { return fontSteps_; }

 private:
  struct Noted {
    QString text;
    QFont font;
  };
  struct FontDrawn {
    QFont font;  // held, so Qt's font cache keeps its engines and their glyphs
    QSet<char32_t> drawn;
  };

  FontDrawn& heldFor(const QFont& font);
  void draw(const QString& text, const QFont& font);

  QPointer<QQuickWindow> window_;
  GlyphWarming& glyphs_;
  std::deque<Noted> pending_;
  std::vector<FontDrawn> held_;
  GlyphCanvas canvas_;
  // The items whose fonts are held after the glyphs are drawn (holdFontShown), from the window's
  // trees found once per language; a step takes kItemsPerStep of them and queues their children.
  static constexpr int kItemsPerStep = 128;
  bool fontRootsFound_ = false;
  std::vector<QPointer<QQuickItem>> toHold_;
  int fontSteps_ = 0;
};

}  // namespace lumvarro
