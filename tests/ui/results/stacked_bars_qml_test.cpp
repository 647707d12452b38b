// A stacked bar drawn as one item paints exactly the pixels of a Row of Rectangles and places its
// segments where the Row places them: in a whole frame and in the frames that repaint only what
// changed, through segments that grow, shrink, vanish, are hidden, change colour, change places
// and are added and removed, cut by a clipping parent, at a position that falls between pixels,
// and at the places and lengths of the main window's stat blocks.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include "alike_parts.h"
#include "bar_backdrops.h"
#include "panel_places.h"
#include "qml_window.h"

namespace lumvarro::results {
namespace {

constexpr char kStackedBarsWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    property real clipWidth: 200
    // A see-through mark over part of the bars: a change of it repaints that part alone.
    property color markColor: "#40ff0000"
    property alias segments: segments

    function addSegment(w, c) { segments.append({w: w, c: c, shown: true}) }
    function removeSegment(index) { segments.remove(index) }

    width: 520
    height: 100
    visible: true
    color: "white"

    ListModel {
        id: segments

        ListElement { w: 20.3; c: "#fe03a9f4"; shown: true }
        ListElement { w: 33.5; c: "#800288d1"; shown: true }
        ListElement { w: 0; c: "#fef44336"; shown: true }
        ListElement { w: 17.75; c: "#8001579b"; shown: false }
        ListElement { w: 41.6; c: "#fe4caf50"; shown: true }
    }
    // Places that sum to a little less than 60.5 in double precision, which rounds to 60.5 in
    // single precision: the renderer keeps a node's transform in double precision.
    Item {
        y: -925.5

        Item {
            y: 68.6

            Item {
                y: -2826.7

                Item {
                    y: 23.9

                    Item {
                        y: 3720.2

                        // A Row of Rectangles.
                        Item {
                            x: 5.25
                            width: window.clipWidth
                            height: 20
                            clip: true

                            Row {
                                objectName: "row"

                                Repeater {
                                    model: segments

                                    Rectangle {
                                        required property real w
                                        required property color c
                                        required property bool shown

                                        visible: shown
                                        width: w
                                        height: 20
                                        color: c
                                    }
                                }
                            }
                        }
                        // The same segments as one item, 260 pixels to the right.
                        Item {
                            x: 265.25
                            width: window.clipWidth
                            height: 20
                            clip: true

                            StackedBars {
                                objectName: "stacked"

                                Repeater {
                                    model: segments

                                    BarSegment {
                                        required property real w
                                        required property color c
                                        required property bool shown
                                        required property int index

                                        visible: shown
                                        order: index
                                        width: w
                                        height: 20
                                        fill: c
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        x: 30.5
        y: 58
        width: 12
        height: 25
        color: window.markColor
    }
    Rectangle {
        x: 290.5
        y: 58
        width: 12
        height: 25
        color: window.markColor
    }
}
)";

// The children of `parent` a Repeater made, in the order they stand.
QList<QQuickItem*> madeChildren(QQuickItem* parent) {
  QList<QQuickItem*> items = parent->childItems();
  items.removeIf([](QQuickItem* item) { return item->inherits("QQuickRepeater"); });
  return items;
}

class StackedBarsQml : public ::testing::Test {
 protected:
  StackedBarsQml()
      : window_(std::make_unique<testing::QmlWindow>(kStackedBarsWindow, QVariantMap{})) {}

  QQuickWindow* window() const { return window_->window(); }
  // The left or the right half of the window.
  QRect half(bool right) const {
    const int width = window()->width() / 2;
    return QRect(right ? width : 0, 0, width, window()->height());
  }
  QObject* segments() const { return window()->property("segments").value<QObject*>(); }
  void setSegment(int index, const char* role, const QVariant& value) {
    QMetaObject::invokeMethod(segments(), "setProperty", Q_ARG(int, index),
                              Q_ARG(QString, QString::fromLatin1(role)), Q_ARG(QVariant, value));
  }

  // Lets the window draw the change, then compares the Row's half of the window with the item's, in
  // a new frame of the whole window and in the window as its frames left it, and the places of the
  // segments.
  void expectSameBars(const char* step) {
    testing::expectAlikeParts(*window(), half(false), half(true), step);
    // The bars were drawn at all: the half is not the plain background.
    const QImage whole = window()->grabWindow();
    QImage background(whole.width() / 2, whole.height(), QImage::Format_ARGB32);
    background.fill(Qt::white);
    EXPECT_NE(testing::partOf(whole, half(true)), background) << step;

    QQuickItem* row = window_->item("row");
    QQuickItem* stacked = window_->item("stacked");
    EXPECT_EQ(stacked->width(), row->width()) << step;
    EXPECT_EQ(stacked->height(), row->height()) << step;
    const QList<QQuickItem*> rectangles = madeChildren(row), bars = madeChildren(stacked);
    ASSERT_EQ(bars.size(), rectangles.size()) << step;
    for (qsizetype i = 0; i < bars.size(); ++i) {
      if (rectangles[i]->isVisible() && rectangles[i]->width() > 0) {
        EXPECT_EQ(bars[i]->position(), rectangles[i]->position()) << step << " " << i;
      }
    }
  }

  std::unique_ptr<testing::QmlWindow> window_;
};

TEST_F(StackedBarsQml, PaintAndPlaceTheirSegmentsAsARowOfRectangles) {
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  EXPECT_EQ(window_->item("stacked")->width(), 20.3 + 33.5 + 41.6);
  expectSameBars("first frame");

  setSegment(1, "w", 60.25);  // moves those after it
  expectSameBars("a segment grows");
  setSegment(0, "w", 5.5);
  setSegment(4, "w", 12.0);
  expectSameBars("segments shrink");
  setSegment(3, "shown", true);  // a hidden segment is shown
  setSegment(1, "shown", false);
  expectSameBars("one shown, another hidden");
  setSegment(2, "w", 26.4);  // a segment of no width gets one
  setSegment(0, "c", QStringLiteral("#809c27b0"));
  expectSameBars("a segment comes up and another changes colour");
  QMetaObject::invokeMethod(segments(), "move", Q_ARG(int, 4), Q_ARG(int, 0), Q_ARG(int, 1));
  expectSameBars("a segment moves to the front");
  QMetaObject::invokeMethod(window(), "addSegment", Q_ARG(QVariant, 90.3),
                            Q_ARG(QVariant, QStringLiteral("#feff9800")));
  expectSameBars("a segment is added and runs past the clip");
  QMetaObject::invokeMethod(window(), "removeSegment", Q_ARG(QVariant, 1));
  expectSameBars("a segment is removed");
  window()->setProperty("clipWidth", 150.6);
  expectSameBars("the clip narrows");
  window()->setProperty("markColor", QColor(0, 0, 255, 64));  // the bars repainted in part
  expectSameBars("a mark over the bars changes");
}

// Segments of the lengths stat blocks showed, at the places the stat panels put them: the item
// paints what a Row of Rectangles paints there, blending over the window or, given the opaque
// colour of the card it lies on, as opaque boxes of the colours blending would leave over it.
TEST(StackedBarsAtPanelPlaces, PaintTheSamePixelsAsARowOfRectangles) {
  struct Segments {
    std::vector<double> widths;
    std::vector<const char*> colors;  // taken in turn
  };
  const std::vector<const char*> stat{"#fef44336", "#fe2196f3", "#fee91e63", "#fe607d8b",
                                      "#800288d1", "#fe4caf50", "#feff9800"};
  const Segments lengths[] = {
      {{13.428571428571427, 76, 44.428571428571431, 41.67371428571429, 1285.7142857142858,
        24.280228571428573, 171.78261714285716},
       stat},
      {{182.94666666666666, 63.733333333333334, 36.589333333333336}, stat},
      {{110.42857142857142}, stat},
      {{13.428571428571427, 76, 44.428571428571431, 41.67371428571429, 285.7, 24.280228571428573},
       {"#fef44336", "#fe2196f3", "#fee91e63", "#800288d1", "#fe4caf50", "#feff9800"}},
  };
  for (const char* backdrop : testing::kBarBackdrops) {
    for (const testing::Places& places : testing::statBarPlaces()) {
      for (const Segments& segments : lengths) {
        SCOPED_TRACE(QStringLiteral("over %1 at %2, first %3 long")
                         .arg(QLatin1String(backdrop ? backdrop : "the window"))
                         .arg(places[1].x())
                         .arg(segments.widths[0], 0, 'g', 17)
                         .toStdString());
        QString row = testing::underBars(backdrop) + QStringLiteral("Row {\n");
        QString stacked =
            testing::underBars(backdrop) + QStringLiteral("StackedBars {\n") +
            (backdrop ? QStringLiteral("backdrop: \"%1\"\n").arg(QLatin1String(backdrop))
                      : QString());
        for (std::size_t i = 0; i < segments.widths.size(); ++i) {
          const QString box = QStringLiteral("height: 20; width: %1; ")
                                  .arg(QString::number(segments.widths[i], 'g', 17));
          const QString color = QLatin1String(segments.colors[i % segments.colors.size()]);
          row += QStringLiteral("Rectangle { %1color: \"%2\" }\n").arg(box, color);
          stacked += QStringLiteral("BarSegment { order: %1; %2fill: \"%3\" }\n")
                         .arg(QString::number(i), box, color);
        }
        testing::expectSamePixels({1920, 1080}, places, row + u'}', stacked + u'}');
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro::results
