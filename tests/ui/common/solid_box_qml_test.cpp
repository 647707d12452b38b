// A box drawn as a SolidBox paints exactly the pixels of a Rectangle of its size and colour: in a
// whole frame at the places the main window's panels put their cards, and in the frames that
// repaint only the parts of it that changing marks over it cover, and it hides what lies beneath
// it as the Rectangle does.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include "../results/panel_places.h"
#include "alike_parts.h"
#include "qml_window.h"

namespace lumvarro {
namespace {

// Two columns alike, the left one's box a Rectangle, the right one's a SolidBox, each under three
// see-through marks that change apart from one another and over a tint that changes beneath.
constexpr char kBoxesWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    property color boxColor: "#fffafafa"
    property color tint: "#ff2196f3"
    property color firstMark: "#40ff0000"
    property color secondMark: "#4000ff00"
    property color thirdMark: "#400000ff"

    width: 260
    height: 240
    visible: true
    color: "white"

    Repeater {
        model: 2

        Item {
            required property int index

            x: 5.25 + index * 130
            y: 10.5
            width: 120
            height: 220

            Rectangle {
                x: 20
                width: 20
                height: 220
                color: window.tint
            }
            Rectangle {
                visible: index === 0
                y: 10.5
                width: 110.4
                height: 200.6
                color: window.boxColor
            }
            SolidBox {
                visible: index === 1
                y: 10.5
                width: 110.4
                height: 200.6
                color: window.boxColor
            }
            Rectangle {
                x: 10.5
                y: 20
                width: 30
                height: 12
                color: window.firstMark
            }
            Rectangle {
                x: 60
                y: 90.5
                width: 40
                height: 15
                color: window.secondMark
            }
            Rectangle {
                x: 30.5
                y: 170
                width: 50
                height: 30
                color: window.thirdMark
            }
        }
    }
}
)";

class SolidBoxQml : public ::testing::Test {
 protected:
  SolidBoxQml() : window_(std::make_unique<testing::QmlWindow>(kBoxesWindow, QVariantMap{})) {}

  QQuickWindow* window() const { return window_->window(); }

  // Lets the window draw the change, then compares the Rectangle's column with the SolidBox's,
  // in a new frame of the whole window and in the window as its frames left it.
  void expectSamePixels(const char* step) { testing::expectAlikeColumns(*window(), 130, step); }

  std::unique_ptr<testing::QmlWindow> window_;
};

TEST_F(SolidBoxQml, PaintsTheSamePixelsAsARectangleWholeAndInParts) {
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  expectSamePixels("first frame");
  // Parts of the box apart from one another are repainted in one frame.
  window()->setProperty("firstMark", QColor(255, 0, 0, 128));
  window()->setProperty("thirdMark", QColor(0, 0, 255, 128));
  expectSamePixels("two marks change");
  window()->setProperty("secondMark", QColor(0, 255, 0, 192));
  expectSamePixels("one mark changes");
  // The opaque box hides the tint beneath it, as the Rectangle does.
  window()->setProperty("tint", QColor(0xf4, 0x43, 0x36));
  expectSamePixels("the tint beneath changes");
  window()->setProperty("boxColor", QColor(0x80, 0xfa, 0xfa, 0xfa));  // see-through
  expectSamePixels("the box turns see-through");
  window()->setProperty("tint", QColor(0x4c, 0xaf, 0x50));
  expectSamePixels("the tint beneath the see-through box changes");
}

// Boxes at the places the panels put their bars, fractional and scrolled: the SolidBox paints
// what a Rectangle paints there.
TEST(SolidBoxAtPanelPlaces, PaintsTheSamePixelsAsARectangle) {
  const QString box = QStringLiteral("{ width: 330.6; height: 120.45; color: \"%1\" }");
  for (const char* color : {"#fffdfdfd", "#802196f3"}) {
    for (const auto* places : {&testing::damageBarPlaces(), &testing::statBarPlaces()}) {
      for (const testing::Places& place : *places) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(color).arg(place[1].x()).toStdString());
        testing::expectSamePixels({1920, 1080}, place,
                                  QStringLiteral("Rectangle ") + box.arg(color),
                                  QStringLiteral("SolidBox ") + box.arg(color));
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro
