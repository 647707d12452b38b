#include "ui/common/glyph_room_text.h"

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>

namespace lumvarro {
namespace {

// One pixel: the painter blits a glyph straight only where its image lies strictly inside the clip.
constexpr qreal kRoom = 1.0;

}  // namespace

GlyphRoomText::GlyphRoomText(QQuickItem* parent) : QQuickText(parent) {}

void GlyphRoomText::setGlyphRoom(bool room) {
  if (room == glyphRoom_) return;
  glyphRoom_ = room;
  Q_EMIT glyphRoomChanged();
  update();
}

void GlyphRoomText::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickText::itemChange(change, value);
  // Another ratio draws the glyphs from images of another size, and Text lays nothing out again
  // for it: the room is looked at again.
  if (change == ItemDevicePixelRatioHasChanged && glyphRoom_) update();
}

QSGNode* GlyphRoomText::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
  QSGNode* text = QQuickText::updatePaintNode(node, data);
  const bool room = glyphRoom_ && drawnAsLaidOut();
  if (!text || (!room && given_.empty())) return text;
  std::vector<GivenRoom> given;
  fitBoxes(*text, room, given);
  given_ = std::move(given);
  return text;
}

// Whether the software renderer draws the glyphs at the size they were laid out in, one pixel to a
// pixel: under a scale, or at another device pixel ratio, the painter draws them from images of
// another size, whose ink can reach past the box.
bool GlyphRoomText::drawnAsLaidOut() const {
  const QQuickWindow* shown = window();
  if (!shown || shown->rendererInterface()->graphicsApi() != QSGRendererInterface::Software ||
      shown->effectiveDevicePixelRatio() != 1.0)
    return false;
  // Read item by item: composing the transform to the window cost about 2.5 K instructions a text.
  for (const QQuickItem* up = this; up; up = up->parentItem())
    if (up->scale() != 1.0 || up->rotation() != 0.0 ||
        !QQuickItemPrivate::get(up)->transforms.isEmpty())
      return false;
  return true;
}

// Gives each glyph node below `node` its room, or takes back the room given before. A text keeps
// its glyph nodes until it lays its glyphs out again, which makes new nodes with boxes of the ink
// alone: a node that has its room from the last time keeps it.
void GlyphRoomText::fitBoxes(QSGNode& node, bool room, std::vector<GivenRoom>& given) const {
  for (QSGNode* child = node.firstChild(); child; child = child->nextSibling()) {
    fitBoxes(*child, room, given);
    if (child->type() != QSGNode::GeometryNodeType) continue;
    auto* glyphs = dynamic_cast<QSGGlyphNode*>(child);
    if (!glyphs) continue;
    const GivenRoom now{glyphs, glyphs->boundingRect()};
    const bool hasRoom = std::find(given_.begin(), given_.end(), now) != given_.end();
    if (room == hasRoom) {
      if (room) given.push_back(now);
      continue;
    }
    const qreal grow = room ? kRoom : -kRoom;
    const QRectF box = now.box.adjusted(-grow, -grow, grow, grow);
    glyphs->setBoundingRect(box);
    if (room) given.push_back({glyphs, box});
    // The renderer took the box in as the node came into the scene: it reads it again.
    glyphs->markDirty(QSGNode::DirtyGeometry);
  }
}

}  // namespace lumvarro
