// A RoundedBox paints exactly the pixels of Rectangles of the same size, radius and colours (with
// a shadow under it and a filled part over its start): at fractional places and sizes, over a
// backdrop, opaque and see-through, with a border, unscaled and scaled down as a ScaleDownBox
// shows a slider; and in a live window as it takes new sizes and as changing marks over it
// repaint parts of it.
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

struct BoxCase {
  const char* what;
  // The same boxes as Rectangles and as one RoundedBox.
  const char* rectangles;
  const char* rounded;
};

// The rounded boxes the app draws, and the edges of what a Rectangle does with them.
const BoxCase kCases[] = {
    {"a raised button's fill over its shadow",
     "Rectangle { y: 1; width: 118.4; height: 36; radius: 2; color: \"#33000000\" }\n"
     "Rectangle { width: 118.4; height: 36; radius: 2; color: \"#2196f3\" }",
     "RoundedBox { width: 118.4; height: 36; radius: 2; color: \"#2196f3\"; "
     "shadowColor: \"#33000000\"; shadowOffset: 1 }"},
    {"a see-through fill over its shadow",
     "Rectangle { y: 1; width: 87.7; height: 36.5; radius: 2; color: \"#33000000\" }\n"
     "Rectangle { width: 87.7; height: 36.5; radius: 2; color: \"#80e91e63\" }",
     "RoundedBox { width: 87.7; height: 36.5; radius: 2; color: \"#80e91e63\"; "
     "shadowColor: \"#33000000\"; shadowOffset: 1 }"},
    {"a slider's track and filled part",
     "Rectangle { width: 220.3; height: 4; radius: 2; color: \"#bbdefb\"\n"
     "  Rectangle { width: 97.45; height: 4; radius: 2; color: \"#2196f3\" } }",
     "RoundedBox { width: 220.3; height: 4; radius: 2; color: \"#bbdefb\"; leadWidth: 97.45; "
     "leadColor: \"#2196f3\" }"},
    {"a filled part narrower than its radius",
     "Rectangle { width: 120; height: 4; radius: 2; color: \"#bbdefb\"\n"
     "  Rectangle { width: 0.6; height: 4; radius: 2; color: \"#2196f3\" } }",
     "RoundedBox { width: 120; height: 4; radius: 2; color: \"#bbdefb\"; leadWidth: 0.6; "
     "leadColor: \"#2196f3\" }"},
    {"a filled part a little wider",
     "Rectangle { width: 120; height: 4; radius: 2; color: \"#bbdefb\"\n"
     "  Rectangle { width: 4.3; height: 4; radius: 2; color: \"#2196f3\" } }",
     "RoundedBox { width: 120; height: 4; radius: 2; color: \"#bbdefb\"; leadWidth: 4.3; "
     "leadColor: \"#2196f3\" }"},
    {"a circle", "Rectangle { width: 12; height: 12; radius: 6; color: \"#9c27b0\" }",
     "RoundedBox { width: 12; height: 12; radius: 6; color: \"#9c27b0\" }"},
    {"a card's see-through white",
     "Rectangle { width: 300.25; height: 96.6; radius: 10; color: \"#ccffffff\" }",
     "RoundedBox { width: 300.25; height: 96.6; radius: 10; color: \"#ccffffff\" }"},
    {"a chip left unselected",
     "Rectangle { width: 93.6; height: 32; radius: 8; color: \"transparent\"; border.width: 1; "
     "border.color: \"#61000000\" }",
     "RoundedBox { width: 93.6; height: 32; radius: 8; color: \"transparent\"; borderWidth: 1; "
     "borderColor: \"#61000000\" }"},
    {"a chip selected",
     "Rectangle { width: 120.2; height: 32; radius: 8; color: \"#382196f3\"; border.width: 1; "
     "border.color: \"#2196f3\" }",
     "RoundedBox { width: 120.2; height: 32; radius: 8; color: \"#382196f3\"; borderWidth: 1; "
     "borderColor: \"#2196f3\" }"},
    {"a chip hovered",
     "Rectangle { width: 80; height: 50.5; radius: 8; color: \"#382196f3\"; opacity: 0.85; "
     "border.width: 1; border.color: \"#2196f3\" }",
     "RoundedBox { width: 80; height: 50.5; radius: 8; color: \"#382196f3\"; opacity: 0.85; "
     "borderWidth: 1; borderColor: \"#2196f3\" }"},
    {"a border wider than the radius",
     "Rectangle { width: 40.5; height: 20; radius: 2; color: \"#4caf50\"; border.width: 3; "
     "border.color: \"#80f44336\" }",
     "RoundedBox { width: 40.5; height: 20; radius: 2; color: \"#4caf50\"; borderWidth: 3; "
     "borderColor: \"#80f44336\" }"},
};

// Places from the window's content down to the box: whole and fractional, their sums on or next to
// half a pixel.
const testing::Places kPlaces[] = {
    {{10, 20}},
    {{10.5, 20.5}},
    {{7.25, 3.75}, {100.4, 50.45}},
    {{0, 56}, {1200, 0}, {10, 10}, {0, 41.900000000000006}, {0, 72.600000000000009}},
};

// A backdrop of two colours under the boxes, then the boxes.
QString placedBoxes(const char* boxes) {
  return QStringLiteral(
             "Item {\n"
             "  Rectangle { x: -6; y: -4; width: 30; height: 70; color: \"#ff9800\" }\n"
             "  Rectangle { x: 24; y: -4; width: 400; height: 70; color: \"#37474f\" }\n"
             "  %1\n"
             "}\n")
      .arg(QLatin1String(boxes));
}

TEST(RoundedBox, PaintsTheSamePixelsAsARectangleAtFractionalPlaces) {
  for (const BoxCase& box : kCases) {
    for (const testing::Places& places : kPlaces) {
      SCOPED_TRACE(QStringLiteral("%1 at %2, %3")
                       .arg(QLatin1String(box.what))
                       .arg(places.back().x())
                       .arg(places.back().y())
                       .toStdString());
      testing::expectSamePixels({1600, 400}, places, placedBoxes(box.rectangles),
                                placedBoxes(box.rounded));
    }
  }
}

TEST(RoundedBox, PaintsTheSamePixelsAsARectangleScaledDown) {
  for (const BoxCase& box : kCases) {
    SCOPED_TRACE(box.what);
    const auto scaled = [&](const char* boxes) {
      return QStringLiteral(
                 "Item { x: 3.5; width: 500; height: 100; scale: 0.8731; "
                 "transformOrigin: Item.TopLeft\n%1}\n")
          .arg(placedBoxes(boxes));
    };
    testing::expectSamePixels({600, 200}, {{10.4, 12.7}}, scaled(box.rectangles),
                              scaled(box.rounded));
  }
}

// Two columns alike, the left one's box Rectangles (a shadow, the box, a filled part over its
// start), the right one's a RoundedBox, each under two see-through marks that change apart from
// one another, over a tint that changes beneath. The columns stand at whole pixels, so the tint's
// edges do: where an opaque box's edge falls inside a pixel under the Rectangles' shadow, Qt's
// renderer blends that shadow pixel twice when the box above it is repainted.
constexpr char kLiveWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    property real boxWidth: 90.3
    property real leadWidth: 30.6
    property color boxColor: "#33000000"
    property color tint: "#ff2196f3"
    property color firstMark: "#40ff0000"
    property color secondMark: "#4000ff00"

    width: 260
    height: 120
    visible: true
    color: "white"

    Repeater {
        model: 2

        Item {
            required property int index

            x: 5 + index * 130
            y: 10.5
            width: 120
            height: 100

            Rectangle {
                x: 20
                width: 20
                height: 100
                color: window.tint
            }
            Item {
                visible: index === 0
                x: 4.4
                y: 10.5

                Rectangle {
                    y: 1
                    width: window.boxWidth
                    height: 36.4
                    radius: 2
                    color: "#33000000"
                }
                Rectangle {
                    width: window.boxWidth
                    height: 36.4
                    radius: 2
                    color: window.boxColor

                    Rectangle {
                        width: window.leadWidth
                        height: 36.4
                        radius: 2
                        color: "#ff5722"
                    }
                }
            }
            RoundedBox {
                visible: index === 1
                x: 4.4
                y: 10.5
                width: window.boxWidth
                height: 36.4
                radius: 2
                color: window.boxColor
                shadowColor: "#33000000"
                shadowOffset: 1
                leadWidth: window.leadWidth
                leadColor: "#ff5722"
            }
            Rectangle {
                x: 0.5
                y: 8
                width: 30
                height: 12
                color: window.firstMark
            }
            Rectangle {
                x: 60
                y: 40.5
                width: 40
                height: 15
                color: window.secondMark
            }
        }
    }
}
)";

class RoundedBoxLive : public ::testing::Test {
 protected:
  RoundedBoxLive() : window_(std::make_unique<testing::QmlWindow>(kLiveWindow, QVariantMap{})) {}

  QQuickWindow* window() const { return window_->window(); }

  // Lets the window draw the change, then compares the Rectangle's column with the RoundedBox's,
  // in a new frame of the whole window and in the window as its frames left it.
  void expectSamePixels(const char* step) { testing::expectAlikeColumns(*window(), 130, step); }

  std::unique_ptr<testing::QmlWindow> window_;
};

TEST_F(RoundedBoxLive, KeepsARectanglesPixelsAsItChangesAndIsRepaintedInParts) {
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  expectSamePixels("first frame");
  window()->setProperty("firstMark", QColor(255, 0, 0, 128));
  window()->setProperty("secondMark", QColor(0, 255, 0, 128));
  expectSamePixels("two marks change");
  window()->setProperty("leadWidth", 55.2);
  expectSamePixels("the filled part widens");
  window()->setProperty("boxWidth", 71.6);
  expectSamePixels("the box narrows");
  window()->setProperty("boxWidth", 104.5);
  expectSamePixels("the box widens");
  window()->setProperty("tint", QColor(0xf4, 0x43, 0x36));
  expectSamePixels("the tint beneath changes");
  window()->setProperty("boxColor", QColor(0x21, 0x96, 0xf3));
  expectSamePixels("the box turns opaque");
  window()->setProperty("boxWidth", 2.5);
  expectSamePixels("the box narrows below its corners");
  window()->setProperty("secondMark", QColor(0, 255, 0, 192));
  expectSamePixels("one mark changes");
}

}  // namespace
}  // namespace lumvarro
