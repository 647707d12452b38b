// A text whose glyphs have room paints exactly the pixels of a plain Text: whole, with a new
// string, and with only a corner of it repainted under a changing mark, at fractional places and
// under a scale, in the app's own face and its Chinese and Japanese faces. The room is a pixel
// around the ink of each of its glyph nodes, where no scale draws the glyphs from images of another
// size.
#include <gtest/gtest.h>
#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include "alike_parts.h"
#include "qml_window.h"

namespace lumvarro {
namespace {

struct Shown {
  const char* first;
  const char* second;  // the string it changes to
  int pixelSize;
  bool bold;
  const char* family;  // empty: the app's own face
};

const Shown kShown[] = {
    {"1,234.5", "98,765.4 (12.3%)", 15, false, ""},
    {"Crit DMG 50.0%", "Crit DMG 188.4%", 10, false, ""},
    {"ATK 1,024 + 311", "ATK 987 + 46", 9, false, ""},
    {"Lv. 90 / 90", "Lv. 1 / 20", 15, false, ""},
    {"Wjgyq|[]{}", "ljfWVAMT@", 12, false, ""},
    {"HT", "YL", 77, true, ""},
    {"1-Hit DMG", "Charged Attack", 20, true, ""},
    {"暴击伤害 50.0%", "攻击力 2,345", 15, false, "Noto Sans CJK SC"},
    {"会心ダメージ", "元素熟知 120", 10, false, "Noto Sans CJK JP"},
    {"普通攻击·一段伤害", "重击伤害", 12, false, "Noto Sans CJK JP"},
};

// Quarters and other fractions of a pixel, as nested panels place their texts.
const double kOffsetsX[] = {0.0, 0.25, 0.4, 0.5, 0.75, 0.9};
const double kOffsetsY[] = {0.0, 0.3, 0.5, 0.7};

constexpr int kColumnWidth = 420;
constexpr int kRowHeight = 90;

// A window of two columns alike, a Text in the left one and a GlyphRoomText with room while
// unscaled in the right one, row after row; a see-through mark over a corner of each text changes
// on its own.
QByteArray textsWindow() {
  QByteArray rows;
  int index = 0;
  int row = 0;
  for (const Shown& shown : kShown) {
    for (const bool second : {false, true}) {
      // Glyphs larger than Qt's glyph cache keeps (64 px) are filled as paths, which the painter
      // fills a little differently once a scale is taken off them (two plain Texts differ): the
      // large text stays unscaled.
      const double scale = second && shown.pixelSize < 64 ? 0.85 : 1.0;
      const double x = (second ? 216 : 6) + kOffsetsX[index % std::size(kOffsetsX)];
      const double y = row * kRowHeight + 4 + kOffsetsY[index % std::size(kOffsetsY)];
      rows += QStringLiteral(R"(
        Item {
            x: %1
            y: %2
            scale: %3 === 1 || !window.scaled ? 1 : %3
            transformOrigin: Item.TopLeft
            Loader {
                sourceComponent: column === 0 ? plain : roomy
                property string first: "%4"
                property string second: "%5"
                property int pixelSize: %6
                property bool bold: %7
                property string family: "%8"
            }
            Rectangle {
                x: 7.5
                y: 3
                width: 9
                height: 6
                color: window.mark
            }
        })")
                  .arg(x)
                  .arg(y)
                  .arg(scale)
                  .arg(QString::fromUtf8(shown.first), QString::fromUtf8(shown.second))
                  .arg(shown.pixelSize)
                  .arg(shown.bold ? "true" : "false")
                  .arg(QString::fromUtf8(shown.family))
                  .toUtf8();
      ++index;
    }
    ++row;
  }
  return QByteArray(R"(
import QtQuick
import Lumvarro

Window {
    id: window

    property bool second: false
    property bool scaled: true
    property color mark: "#40ff0000"

    width: )") +
         QByteArray::number(2 * kColumnWidth) +
         "\nheight: " + QByteArray::number(row * kRowHeight) + R"(
    visible: true
    color: "white"

    Component {
        id: plain
        Text {
            objectName: "plain"
            text: window.second ? parent.second : parent.first
            font.pixelSize: parent.pixelSize
            font.bold: parent.bold
            font.family: parent.family === "" ? Qt.application.font.family : parent.family
        }
    }
    Component {
        id: roomy
        GlyphRoomText {
            objectName: "roomy"
            glyphRoom: parent.parent.scale === 1
            text: window.second ? parent.second : parent.first
            font.pixelSize: parent.pixelSize
            font.bold: parent.bold
            font.family: parent.family === "" ? Qt.application.font.family : parent.family
        }
    }
    Repeater {
        model: 2
        Item {
            required property int index
            readonly property int column: index
            x: index * )" +
         QByteArray::number(kColumnWidth) +
         R"(
            width: )" +
         QByteArray::number(kColumnWidth) +
         R"(
            height: window.height
            clip: true
)" + rows +
         R"(
        }
    }
}
)";
}

// The boxes of the glyph nodes below `node`.
void glyphBoxes(QSGNode* node, QList<QRectF>& boxes) {
  for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
    if (auto* glyphs = dynamic_cast<QSGGlyphNode*>(child)) boxes.append(glyphs->boundingRect());
    glyphBoxes(child, boxes);
  }
}

QList<QRectF> glyphBoxes(QQuickItem* item) {
  QList<QRectF> boxes;
  if (QSGNode* node = QQuickItemPrivate::get(item)->paintNode) glyphBoxes(node, boxes);
  return boxes;
}

class GlyphRoomTextQml : public ::testing::Test {
 protected:
  GlyphRoomTextQml()
      : window_(std::make_unique<testing::QmlWindow>(textsWindow(), QVariantMap{})) {}

  QQuickWindow* window() const { return window_->window(); }

  // Lets the window draw the change, then compares the plain texts' column with the roomy ones',
  // in a new frame of the whole window and in the window as its frames left it.
  void expectSamePixels(const char* step) {
    testing::expectAlikeColumns(*window(), kColumnWidth, step);
  }

  // Compares the glyph nodes' boxes of each roomy text with its plain twin's.
  void expectRoomWhereUnscaled(const char* step) {
    QTest::qWait(50);
    const QList<QQuickItem*> plain = window_->items(QStringLiteral("plain"));
    const QList<QQuickItem*> roomy = window_->items(QStringLiteral("roomy"));
    ASSERT_EQ(plain.size(), roomy.size());
    ASSERT_EQ(plain.size(), 2 * static_cast<qsizetype>(std::size(kShown)));
    for (qsizetype i = 0; i < plain.size(); ++i) {
      const QList<QRectF> ink = glyphBoxes(plain[i]);
      const QList<QRectF> room = glyphBoxes(roomy[i]);
      ASSERT_FALSE(ink.isEmpty());
      ASSERT_EQ(ink.size(), room.size());
      const bool scaled = plain[i]->parentItem()->parentItem()->scale() != 1.0;
      for (qsizetype j = 0; j < ink.size(); ++j)
        EXPECT_EQ(room[j], scaled ? ink[j] : ink[j].adjusted(-1, -1, 1, 1))
            << step << ": " << plain[i]->property("text").toString().toStdString();
    }
  }

  std::unique_ptr<testing::QmlWindow> window_;
};

TEST_F(GlyphRoomTextQml, PaintsThePixelsOfAPlainTextWholeAndInParts) {
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  expectSamePixels("first frame");
  window()->setProperty("mark", QColor(0, 0, 255, 128));  // a corner of each text repainted
  expectSamePixels("the marks change");
  window()->setProperty("second", true);  // each text repainted whole
  expectSamePixels("the strings change");
  window()->setProperty("scaled", false);
  expectSamePixels("no text scaled");
  window()->setProperty("mark", QColor(0, 255, 0, 96));
  expectSamePixels("the marks change unscaled");
  window()->setProperty("scaled", true);
  expectSamePixels("half of the texts scaled again");
  window()->setProperty("mark", QColor(255, 0, 255, 160));
  expectSamePixels("the marks change scaled");
}

// Each glyph node of a text shown at its own size claims a pixel around its ink. A scaled text's
// glyphs are drawn from images of another size, whose ink can reach past the box (without the
// room taken back, the scaled rows above show it): it has none, and one scaled as it stands gives
// its room back.
TEST_F(GlyphRoomTextQml, EachGlyphNodeClaimsAPixelAroundItsInkUnlessScaled) {
  ASSERT_NE(window(), nullptr);
  expectRoomWhereUnscaled("first frame");
  window()->setProperty("scaled", false);
  expectRoomWhereUnscaled("no text scaled");
  window()->setProperty("scaled", true);
  expectRoomWhereUnscaled("half of the texts scaled again");
}

}  // namespace
}  // namespace lumvarro
