#pragma once
// A Text whose glyph nodes can claim a pixel of room around their ink. Qt's software renderer
// repaints a text through a clip of the area of its box that the frame changes, and the box is the
// glyphs' ink, rounded out to whole pixels: a glyph that meets the clip's edge is blended through
// clip lines that the painter first sets up for the window's whole height (about 45 K
// instructions for a text of a few glyphs), where a glyph strictly inside it is blitted straight.
// The room makes the box a pixel wider on every side, so a text repainted whole has every glyph
// strictly inside. The ink stays where it was and no glyph reaches past the box it had, so the
// pixels are the same; the room only enlarges the area the text repaints, and a neighbour within
// a pixel of its ink is repainted with it. Meant for texts that change often (figures), not for
// the labels beside them, nor for texts that an item around them may scale: under a scale (or at
// another device pixel ratio) the painter draws the glyphs from images of another size, whose ink
// can reach past the box, so a text laid out there gets no room; a text that a scale may reach
// later ties `glyphRoom` to being shown unscaled, and gives its room back as it is scaled. Other
// renderers are left as they are.

#include <QtQml/qqmlregistration.h>
#include <private/qquicktext_p.h>

#include <QRectF>
#include <vector>

namespace lumvarro {

class GlyphRoomText : public QQuickText {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool glyphRoom READ glyphRoom WRITE setGlyphRoom NOTIFY glyphRoomChanged FINAL)
 public:
  explicit GlyphRoomText(QQuickItem* parent = nullptr);

  bool glyphRoom() const { return glyphRoom_; }
  void setGlyphRoom(bool room);

 Q_SIGNALS:
  void glyphRoomChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  // A glyph node and the box it was given.
  struct GivenRoom {
    const QSGNode* node;
    QRectF box;
    bool operator==(const GivenRoom&) const = default;
  };
  bool drawnAsLaidOut() const;
  void fitBoxes(QSGNode& node, bool room, std::vector<GivenRoom>& given) const;

  bool glyphRoom_ = false;
  std::vector<GivenRoom> given_;
};

}  // namespace lumvarro
