// A slider's knob draws the pixels of the style's own handle, at rest, disabled and at either
// end, and makes the style's ripple around it only once the slider is pressed, and keeps it.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "qml_window.h"

namespace lumvarro {
namespace {

// Both sliders bind to the same value and enabled state, so setting one window property moves them
// together. They share the x of 10.5, the width and the track, which leaves the handle as the only
// thing that can differ between them.
constexpr char kSlidersWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Lumvarro

Window {
    id: window

    property real value: 0.37
    property bool slidersEnabled: true

    width: 300
    height: 120
    visible: true
    color: "white"

    component Track: Rectangle {
        required property Slider control

        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 4
        color: "#809c27b0"
    }

    // The style's own handle.
    Slider {
        id: style

        x: 10.5
        y: 5
        width: 250
        value: window.value
        enabled: window.slidersEnabled
        background: Track {
            control: style
        }
    }
    // The knob, 60 pixels lower.
    Slider {
        id: knob

        objectName: "knobSlider"
        x: 10.5
        y: 65
        width: 250
        value: window.value
        enabled: window.slidersEnabled
        background: Track {
            control: knob
        }
        handle: SliderKnob {
            objectName: "knob"
            control: knob
        }
    }
}
)";

// Cuts a strip 50 rows high across the full width. With the sliders at y 5 and 65, the strips from
// 0 and 60 hold each slider at the same offset, so they compare directly.
QImage band(const QImage& image, int top) {
  return image.copy(0, top, image.width(), 50).convertToFormat(QImage::Format_ARGB32);
}

// The style's ripples below `item`.
int ripplesBelow(QQuickItem* item) {
  int count = 0;
  for (QQuickItem* child : item->childItems()) {
    // Matched by prefix, because QML can append a suffix to the class name of a type it extends.
    if (QByteArray(child->metaObject()->className()).startsWith("QQuickMaterialRipple")) ++count;
    count += ripplesBelow(child);
  }
  return count;
}

TEST(SliderKnob, DrawsTheStyleHandlesPixels) {
  testing::QmlWindow window{kSlidersWindow, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  QQuickItem* knob = window.item(QStringLiteral("knob"));
  ASSERT_NE(knob, nullptr);
  struct Case {
    double value;
    bool enabled;
  };
  // 0.0 and 1.0 put the handle at the ends of its travel; the last case covers the disabled look.
  const Case cases[] = {{0.37, true}, {0.0, true}, {1.0, true}, {0.61, false}};
  for (const Case& c : cases) {
    shown->setProperty("value", c.value);
    shown->setProperty("slidersEnabled", c.enabled);
    QTest::qWait(50);
    // One grab holds both sliders, so the strips come from the same frame.
    const QImage whole = shown->grabWindow();
    EXPECT_EQ(band(whole, 0), band(whole, 60)) << c.value << " " << c.enabled;
    // The knob was drawn at all: its centre is not the window's white.
    const QPoint centre =
        knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
    // The sliders end at x 260.5, so column 295 on the same row is bare background. Without this
    // check, two strips that both lack a handle would pass as equal.
    EXPECT_NE(whole.pixel(centre), whole.pixel(295, centre.y())) << c.value;
  }
}

TEST(SliderKnob, MakesItsRippleOncePressedAndKeepsIt) {
  testing::QmlWindow window{kSlidersWindow, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  QQuickItem* knob = window.item(QStringLiteral("knob"));
  QQuickItem* slider = window.item(QStringLiteral("knobSlider"));
  ASSERT_NE(knob, nullptr);
  ASSERT_NE(slider, nullptr);
  // Must be counted before the press, to show that the ripple is not made along with the knob.
  EXPECT_EQ(ripplesBelow(knob), 0);
  // Taken from the knob's present place, since that depends on the slider's value.
  const QPoint onKnob = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
  QTest::mousePress(shown, Qt::LeftButton, {}, onKnob);
  QTest::qWait(20);
  EXPECT_TRUE(slider->property("pressed").toBool());
  EXPECT_EQ(ripplesBelow(knob), 1);
  QTest::mouseRelease(shown, Qt::LeftButton, {}, onKnob);
  QTest::qWait(20);
  // Still exactly one: the release neither removes the ripple nor adds another.
  EXPECT_EQ(ripplesBelow(knob), 1);
}

}  // namespace
}  // namespace lumvarro
