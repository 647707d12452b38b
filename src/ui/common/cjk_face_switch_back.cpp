#include "ui/common/cjk_face_switch_back.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>
#include <algorithm>

#include "ui/common/cjk_face.h"

namespace lumvarro {
namespace switch_back {

// A line of the longest strings in the largest letters fits; a longer string's lines are drawn
// over one another.
constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 160;
// The places across a pixel Qt's glyph cache keeps a glyph for, in a face hinted lightly.
constexpr int kSubPixelPlaces = 4;

}  // namespace switch_back

SwitchBackGlyphs::SwitchBackGlyphs(QQuickWindow& window, GlyphWarming& glyphs)
    : window_(&window), glyphs_(glyphs) {
  noteFaceGivenAhead([this](const QString& text, const QFont& font) {
    pending_.push_back({text, font});
  });
}

SwitchBackGlyphs::~SwitchBackGlyphs() {
  noteFaceGivenAhead({});
}

bool SwitchBackGlyphs::noteShownTexts(const QStringList& texts) {
  return glyphs_.noteShownTexts(texts);
}

void SwitchBackGlyphs::noteTexts(const QStringList& texts) {
  glyphs_.noteTexts(texts);
}

void SwitchBackGlyphs::forgetTexts() {
  glyphs_.forgetTexts();
  fontRootsFound_ = false;
  fontRoots_.clear();
}

bool SwitchBackGlyphs::drawNext() {
  if (glyphs_.drawNext()) return true;
  if (!fontRootsFound_ && window_) {
    fontRootsFound_ = true;
    fontRoots_ = fontRoots(*window_);
    ++fontSteps_;
    return true;
  }
  while (!fontRoots_.empty()) {
    const QPointer<QQuickItem> root = fontRoots_.back();
    fontRoots_.pop_back();
    if (!root) continue;
    holdFontsShown(*root);
    ++fontSteps_;
    return true;
  }
  while (!pending_.empty() && window_) {
    const Noted noted = std::move(pending_.front());
    pending_.pop_front();
    FontDrawn& font = heldFor(noted.font);
    const QList<uint> characters = noted.text.toUcs4();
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
  held_.push_back({font, {}});
  return held_.back();
}

void SwitchBackGlyphs::draw(const QString& text, const QFont& font) {
  // The software renderer paints the window into an image of the window's format at its device
  // pixel ratio: an image of the same kind takes its glyphs from the same cache.
  const qreal ratio = window_->effectiveDevicePixelRatio();
  if (image_.isNull() || image_.devicePixelRatio() != ratio) {
    image_ = QImage(
        QSize(switch_back::kImageWidth, switch_back::kImageHeight) * ratio,
        window_->format().hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
  }
  QTextLayout layout(text, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(switch_back::kImageWidth);
  layout.endLayout();
  QPainter painter(&image_);
  painter.setPen(Qt::black);
  for (int place = 0; place < switch_back::kSubPixelPlaces; ++place)
    layout.draw(&painter, QPointF(qreal(place) / switch_back::kSubPixelPlaces, 0));
}

}  // namespace lumvarro
