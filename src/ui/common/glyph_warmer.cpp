/*
 * Fills Qt's font and glyph caches ahead of need in small steps: the note calls queue work, and
 * each drawNext call does one piece of it and returns true, or returns false when nothing is left
 * or the window is gone. Texts with characters the own face lacks are drawn or laid out font by
 * font; labels are measured only once that queue is empty. held_ records what each font has done
 * and outlives forgetTexts, so a font skips a text whose characters it has all done.
 */
#include "ui/common/glyph_warmer.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "ui/common/cjk_face_texts.h"
#include "ui/common/glyph_canvas.h"
#include "ui/common/label_widths.h"

namespace lumvarro {

namespace {

QString ownFace() {
  return QGuiApplication::font().families().value(0);
}

// Visits a parent before its children and does not look at visibility, so the fonts of hidden
// items are found too.
template <typename Visit>
void forEachItem(QQuickItem* item, const Visit& visit) {
  visit(*item);
  for (QQuickItem* child : item->childItems()) forEachItem(child, visit);
}

}  // namespace

GlyphWarmer::GlyphWarmer(QQuickWindow& window) : window_(&window) {}

QSet<char32_t> GlyphWarmer::othersOf(const QString& text) {
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  const QString own = ownFace();
  QSet<char32_t> others;
  if (texts.drawnInOwnFace(text, own)) return others;
  // Split by code point, not by QChar: a character outside the basic plane takes two QChars and
  // has to be tested as one.
  for (const char32_t character : text.toUcs4()) {
    const QString one = QString::fromUcs4(&character, 1);
    if (!texts.drawnInOwnFace(one, own)) others.insert(character);
  }
  return others;
}

bool GlyphWarmer::noteShownTexts(const QStringList& texts) {
  // The window's items may now use other fonts, so the next text step walks them again before it
  // draws.
  fontsFound_ = false;
  return std::any_of(texts.begin(), texts.end(),
                     [](const QString& text) { return !othersOf(text).isEmpty(); });
}

void GlyphWarmer::noteTexts(const QStringList& texts) {
  for (const QString& text : texts) {
    if (text.isEmpty() || noted_.contains(text)) continue;
    // Marked before the test, so a text the own face draws whole is not examined again when it is
    // noted twice.
    noted_.insert(text);
    QSet<char32_t> others = othersOf(text);
    if (others.isEmpty()) continue;
    noteScripts(others);
    pending_.push_back({text, std::move(others)});
  }
}

void GlyphWarmer::noteLabels(const QStringList& labels) {
  // An empty label too: a field without a chip measures its hidden chip's empty label.
  for (const QString& label : labels)
    if (!labelsNoted_.contains(label)) {
      labelsNoted_.insert(label);
      labels_.push_back(label);
    }
}

void GlyphWarmer::noteScripts(const QSet<char32_t>& others) {
  for (const char32_t character : others) {
    const int script = QChar::script(character);
    // The first character met stands for its script; later ones of the same script change nothing.
    if (!samples_.contains(script)) samples_.insert(script, character);
  }
}

// Leaves held_ alone: after the texts are noted anew, only characters a font has not done yet cost
// a step.
void GlyphWarmer::forgetTexts() {
  pending_.clear();
  noted_.clear();
  labels_.clear();
  labelsNoted_.clear();
  samples_.clear();
  fontsFound_ = false;
  nextFont_ = 0;
}

bool GlyphWarmer::drawNext() {
  if (!window_) return false;
  if (drawNextText()) return true;
  if (labels_.empty()) return false;
  measureLabel(labels_.front());
  labels_.pop_front();
  ++labelsMeasured_;
  return true;
}

void GlyphWarmer::measureLabel(const QString& label) {
  // In every such font, the own face's too: a chip that takes a Chinese or Japanese label measures
  // it in its own face before it is given the CJK face (cjk_face.h), and a chip keeps the CJK face
  // into English.
  for (const QFont& font : LabelWidths::latestFonts()) LabelWidths::measureAhead(label, font);
}

bool GlyphWarmer::drawNextText() {
  if (pending_.empty()) return false;
  if (!fontsFound_) findFonts();
  // Samples go first, one font per step, so a script that a newly noted text brings in is laid out
  // before the queue moves on.
  if (layOutNextSamples()) return true;
  while (!pending_.empty()) {
    const Noted& noted = pending_.front();
    // nextFont_ counts through both lists in a row. With 2 entries in fonts_ and 3 in
    // ownFaceFonts_, 0 and 1 draw, 2 to 4 lay out in entries 0 to 2, and at 5 the text is dropped
    // and the count starts again. It moves on before the skip test, so the next call resumes at
    // the following font.
    while (nextFont_ < fonts_.size()) {
      FontDrawn& font = held_[fonts_[nextFont_++]];
      if (font.drawn.contains(noted.others)) continue;
      draw(noted.text, font.font);
      font.drawn.unite(noted.others);
      return true;
    }
    // The unsigned subtraction cannot wrap: the loop above ends only when nextFont_ has reached
    // fonts_.size().
    while (nextFont_ - fonts_.size() < ownFaceFonts_.size()) {
      FontDrawn& font = held_[ownFaceFonts_[nextFont_++ - fonts_.size()]];
      if (font.laid.contains(noted.others)) continue;
      layOut(noted.text, font.font);
      font.laid.unite(noted.others);
      return true;
    }
    pending_.pop_front();
    nextFont_ = 0;
  }
  return false;
}

// The layout is thrown away; creating the line is what shapes the text and makes the font load
// what it needs.
void GlyphWarmer::layOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

bool GlyphWarmer::layOutNextSamples() {
  for (const std::size_t index : ownFaceFonts_) {
    FontDrawn& font = held_[index];
    bool laid = false;
    for (auto sample = samples_.cbegin(); sample != samples_.cend(); ++sample) {
      if (font.scripts.contains(sample.key())) continue;
      // Each sample alone: beside another, a character every script shares (punctuation) would
      // take its neighbour's script, and the font its engine for that script.
      QTextLayout layout(QString::fromUcs4(&sample.value(), 1), font.font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      font.scripts.insert(sample.key());
      laid = true;
    }
    if (laid) return true;
  }
  return false;
}

const GlyphWarmer::FontDrawn* GlyphWarmer::heldFor(const QFont& font) const {
  for (const FontDrawn& held : held_)
    if (held.font == font) return &held;
  return nullptr;
}

bool GlyphWarmer::laidOut(const QFont& font, QChar::Script script) const {
  const FontDrawn* held = heldFor(font);
  return held && held->scripts.contains(script);
}

bool GlyphWarmer::laidOut(const QFont& font, char32_t character) const {
  const FontDrawn* held = heldFor(font);
  return held && held->laid.contains(character);
}

bool GlyphWarmer::drew(const QFont& font, char32_t character) const {
  const FontDrawn* held = heldFor(font);
  return held && held->drawn.contains(character);
}

void GlyphWarmer::findFonts() {
  fontsFound_ = true;
  fonts_.clear();
  ownFaceFonts_.clear();
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  const QString own = ownFace();
  const auto add = [](std::vector<std::size_t>& indexes, std::size_t index) {
    if (std::find(indexes.begin(), indexes.end(), index) == indexes.end()) indexes.push_back(index);
  };
  forEachItem(window_->contentItem(), [&](QQuickItem& item) {
    const std::optional<QString> text = texts.textOf(item);
    if (!text) return;
    const std::optional<QFont> font = texts.fontOf(item);
    if (!font) return;
    // One font can land in both lists, through different items; it then shares one entry of held_,
    // whose drawn and laid sets are kept apart.
    if (!texts.drawnInOwnFace(*text, own))
      add(fonts_, heldIndex(*font));
    else if (texts.isLaidOutText(item))
      add(ownFaceFonts_, heldIndex(*font));
  });
}

// Callers keep indexes, not pointers, because push_back may move the entries. Entries are not
// removed, so an index stays good.
std::size_t GlyphWarmer::heldIndex(const QFont& font) {
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (held_[i].font == font) return i;
  held_.push_back({font, {}, {}, {}});
  return held_.size() - 1;
}

void GlyphWarmer::draw(const QString& text, const QFont& font) {
  canvas_.draw(*window_, text, font);
  ++drawings_;
}

}  // namespace lumvarro
