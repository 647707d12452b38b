// Three overlaid bars drawn as one item paint exactly the pixels of three Rectangles: in a whole
// frame and in the frames that repaint only what changed, through bars that grow, shrink, vanish
// and change colour or are repainted in part under a changed mark, at a position that falls
// between pixels, and at the places and lengths of the main window's damage rows; and so do bars
// given the opaque colour they lie on, which paint opaque boxes instead of blending, also as that
// colour changes and under an opacity.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <array>

#include "alike_parts.h"
#include "bar_backdrops.h"
#include "panel_places.h"
#include "qml_window.h"

namespace lumvarro::results {
namespace {

constexpr char kBarsWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    property real bottomWidth: 120.3
    property color bottomColor: "#fe03a9f4"
    property real middleWidth: 80.6
    property color middleColor: "#800288d1"
    property real topWidth: 40
    property color topColor: "#8001579b"
    // A see-through mark over part of the bars: a change of it repaints that part alone.
    property color markColor: "#40ff0000"
    // The colour both sets of bars lie on; the item is told it.
    property color backdrop: "transparent"
    property real barsOpacity: 1

    width: 240
    height: 100
    visible: true
    color: "white"

    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: 2.5
            y: 7.75 + index * 50
            width: 230
            height: 25
            color: window.backdrop
        }
    }
    // Three Rectangles, the bottom one painted first.
    Item {
        x: 5.25
        y: 10.5
        width: 200
        height: 20
        opacity: window.barsOpacity

        Rectangle {
            width: window.bottomWidth
            height: 20
            color: window.bottomColor
        }
        Rectangle {
            width: window.middleWidth
            height: 20
            color: window.middleColor
        }
        Rectangle {
            width: window.topWidth
            height: 20
            color: window.topColor
        }
    }
    Rectangle {
        x: 30.5
        y: 8
        width: 12
        height: 25
        color: window.markColor
    }
    // The same bars as one item, 50 pixels lower.
    OverlaidBars {
        objectName: "bars"
        x: 5.25
        y: 60.5
        height: 20
        opacity: window.barsOpacity
        backdrop: window.backdrop
        bottomWidth: window.bottomWidth
        bottomColor: window.bottomColor
        middleWidth: window.middleWidth
        middleColor: window.middleColor
        topWidth: window.topWidth
        topColor: window.topColor
    }
    Rectangle {
        x: 30.5
        y: 58
        width: 12
        height: 25
        color: window.markColor
    }
}
)";

class OverlaidBarsQml : public ::testing::Test {
 protected:
  OverlaidBarsQml() : window_(std::make_unique<testing::QmlWindow>(kBarsWindow, QVariantMap{})) {}

  QQuickWindow* window() const { return window_->window(); }
  // The rows of the window from `top`, 30 high.
  QRect band(int top) const { return QRect(0, top, window()->width(), 30); }

  // Lets the window draw the change, then compares the Rectangles' band with the item's, in a
  // new frame of the whole window and in the window as its frames left it.
  void expectSamePixels(const char* step) {
    testing::expectAlikeParts(*window(), band(5), band(55), step);
    // The bars were drawn at all: the band is not the plain background.
    const QImage whole = window()->grabWindow();
    EXPECT_NE(testing::partOf(whole, band(55)), testing::partOf(whole, band(0))) << step;
  }

  std::unique_ptr<testing::QmlWindow> window_;
};

TEST_F(OverlaidBarsQml, PaintTheSamePixelsAsThreeRectangles) {
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  QQuickItem* bars = window_->item("bars");
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->width(), 120.3);  // as wide as its widest bar
  expectSamePixels("first frame");

  window()->setProperty("middleWidth", 150.7);  // grows past the bottom bar
  expectSamePixels("a bar grows");
  window()->setProperty("bottomWidth", 30.2);  // shrinks under the others
  window()->setProperty("middleWidth", 60.1);
  expectSamePixels("bars shrink");
  EXPECT_EQ(bars->width(), 60.1);
  window()->setProperty("topWidth", 0.0);  // vanishes
  expectSamePixels("a bar vanishes");
  window()->setProperty("topColor", QColor(0xf4, 0x43, 0x36, 0xfe));
  window()->setProperty("topWidth", 90.5);
  expectSamePixels("a bar comes back in another colour");
  window()->setProperty("bottomColor", QColor(0x4c, 0xaf, 0x50, 0x80));
  expectSamePixels("the bottom colour changes");
  window()->setProperty("markColor", QColor(0, 0, 255, 64));  // the bars repainted in part
  expectSamePixels("a mark over the bars changes");
}

TEST_F(OverlaidBarsQml, PaintTheSamePixelsAsThreeRectanglesOverAKnownBackdrop) {
  ASSERT_NE(window(), nullptr);
  struct Step {
    const char* what;
    const char* property;
    QVariant value;
  };
  const Step steps[] = {
      {"over a backdrop", "backdrop", QColor(0xfa, 0xfa, 0xfa)},
      {"a bar grows past the others", "middleWidth", 150.7},
      {"a bar shrinks under the others", "bottomWidth", 30.2},
      {"a bar vanishes", "topWidth", 0.0},
      {"a bar comes back in another colour", "topColor", QColor(0xf4, 0x43, 0x36, 0xfe)},
      {"the top bar comes back", "topWidth", 90.5},
      {"a mark over the bars changes", "markColor", QColor(0, 0, 255, 64)},
      {"the backdrop changes", "backdrop", QColor(0x2d, 0x2d, 0x30)},
      {"the bars are half seen", "barsOpacity", 0.5},
      {"a half-seen bar grows", "bottomWidth", 170.4},
  };
  for (const Step& step : steps) {
    window()->setProperty(step.property, step.value);
    expectSamePixels(step.what);
  }
}

// Bars of the lengths damage rows showed, at the places the damage panels put them: the item
// paints what three Rectangles paint there, blending over the window or, given the opaque colour
// of the card they lie on, as opaque boxes of the colours blending would leave over it.
TEST(OverlaidBarsAtPanelPlaces, PaintTheSamePixelsAsThreeRectangles) {
  struct Bar {
    double width;
    const char* color;
  };
  using Bars = std::array<Bar, 3>;  // bottom, middle, top
  const Bars lengths[] = {
      {{{1572.5374877559898, "#fed32f2f"},
        {1572.5374877559898, "#fee57373"},
        {224.23178208412801, "#fef44336"}}},
      {{{542.28965516487528, "#fed32f2f"},
        {542.28965516487528, "#fee57373"},
        {77.326344669168023, "#fef44336"}}},
      {{{759.17622802449728, "#fe2196f3"}, {501.3, "#800288d1"}, {108.252706120704, "#fe4caf50"}}},
      {{{759.17622802449728, "#fe2196f3"}, {901.3, "#800288d1"}, {108.252706120704, "#fe4caf50"}}},
  };
  for (const char* backdrop : testing::kBarBackdrops) {
    for (const testing::Places& places : testing::damageBarPlaces()) {
      for (const Bars& bars : lengths) {
        SCOPED_TRACE(QStringLiteral("over %1 at %2, %3 long")
                         .arg(QLatin1String(backdrop ? backdrop : "the window"))
                         .arg(places[1].x())
                         .arg(bars[0].width, 0, 'g', 17)
                         .toStdString());
        QString rectangles = testing::underBars(backdrop) + QStringLiteral("Item {\n");
        QString item = testing::underBars(backdrop) +
                       QStringLiteral("OverlaidBars {\nheight: 20\n") +
                       (backdrop ? QStringLiteral("backdrop: \"%1\"\n").arg(QLatin1String(backdrop))
                                 : QString());
        for (std::size_t i = 0; i < bars.size(); ++i) {
          const QString width = QString::number(bars[i].width, 'g', 17);
          const QString color = QLatin1String(bars[i].color);
          rectangles += QStringLiteral("Rectangle { height: 20; width: %1; color: \"%2\" }\n")
                            .arg(width, color);
          const QString role = QLatin1String(i == 0 ? "bottom" : i == 1 ? "middle" : "top");
          item += QStringLiteral("%1Width: %2\n%1Color: \"%3\"\n").arg(role, width, color);
        }
        testing::expectSamePixels({1920, 1080}, places, rectangles + u'}', item + u'}');
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro::results
