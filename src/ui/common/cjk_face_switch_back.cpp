/*
 * Warms glyphs and fonts a step at a time: drawNext() does one piece of work per call and returns
 * false once none is left. The wrapped warming goes first, then the fonts of the window's items
 * are held, then the strings queued by the constructor's callback are drawn. forgetTexts()
 * restarts the walk over the items but keeps that queue and the record of characters drawn.
 */
#include "ui/common/cjk_face_switch_back.h"

#include <QQuickWindow>
#include <algorithm>

#include "ui/common/cjk_face.h"

namespace lumvarro {
SwitchBackGlyphs::SwitchBackGlyphs(QQuickWindow& window, GlyphWarming& glyphs)
    : window_(&window), glyphs_(glyphs) {
  noteFaceGivenAhead([this](const QString& text, const QFont& font) {
    pending_.push_back({text, font});
  });
}

SwitchBackGlyphs::~SwitchBackGlyphs() {
  // The callback captures `this`, so it must not outlive the object.
  noteFaceGivenAhead({});
}

bool SwitchBackGlyphs::noteShownTexts(const QStringList& texts) {
  return glyphs_.noteShownTexts(texts);
}

void SwitchBackGlyphs::noteTexts(const QStringList& texts) {
  glyphs_.noteTexts(texts);
}

void SwitchBackGlyphs::noteLabels(const QStringList& labels) {
  glyphs_.noteLabels(labels);
}

void SwitchBackGlyphs::forgetTexts() {
  glyphs_.forgetTexts();
  fontRootsFound_ = false;
  toHold_.clear();
}

bool SwitchBackGlyphs::drawNext() {
  if (glyphs_.drawNext()) return true;
  if (!fontRootsFound_ && window_) {
    // Set before the search, so that a window without roots is not searched on every call.
    fontRootsFound_ = true;
    toHold_ = fontRoots(*window_);
    ++fontSteps_;
    return true;
  }
  if (!toHold_.empty()) {
    // A step holds the fonts of a bounded number of items, so that a slice stays short whatever
    // the size of the window's trees.
    for (int held = 0; held < kItemsPerStep && !toHold_.empty(); ++held) {
      // An item may be destroyed between steps, hence the null check; 300 live items take three
      // steps (128, 128, 44).
      const QPointer<QQuickItem> item = toHold_.back();
      toHold_.pop_back();
      if (!item) continue;
      holdFontShown(*item);
      for (QQuickItem* child : item->childItems()) toHold_.emplace_back(child);
    }
    ++fontSteps_;
    return true;
  }
  while (!pending_.empty() && window_) {
    const Noted noted = std::move(pending_.front());
    pending_.pop_front();
    FontDrawn& font = heldFor(noted.font);
    const QList<uint> characters = noted.text.toUcs4();
    // A string with no new character costs no step: after "AB", "BA" in the same font is skipped.
    if (std::all_of(characters.begin(), characters.end(),
                    [&](uint c) { return font.drawn.contains(c); }))
      continue;
    draw(noted.text, font.font);
    for (const uint c : characters) font.drawn.insert(c);
    return true;
  }
  return false;
}

bool SwitchBackGlyphs::drew(const QFont& font, char32_t character) const {
  return std::any_of(held_.begin(), held_.end(), [&](const FontDrawn& held) {
    return held.font == font && held.drawn.contains(character);
  });
}

SwitchBackGlyphs::FontDrawn& SwitchBackGlyphs::heldFor(const QFont& font) {
  const auto found = std::find_if(held_.begin(), held_.end(),
                                  [&](const FontDrawn& held) { return held.font == font; });
  if (found != held_.end()) return *found;
  // May move the other entries: a reference returned earlier is invalid after this.
  held_.push_back({font, {}});
  return held_.back();
}

void SwitchBackGlyphs::draw(const QString& text, const QFont& font) {
  canvas_.draw(*window_, text, font);
}

}  // namespace lumvarro
