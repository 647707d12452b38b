// A bar jumps to its new width while a slider is held and moves over its animation otherwise.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "qml_window.h"

namespace lumvarro::results {
namespace {

// The plain Item stands in for a slider, since SliderDrag.hold is told directly which object is
// held. The functions let the test drive this from C++.
constexpr char kBarWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: root

    property real barWidth: 100
    property Item slider: sliderComponent.createObject(this)

    function hold(pressed) { SliderDrag.hold(slider, pressed) }
    function destroySlider() { slider.destroy() }

    width: 600
    height: 100
    visible: true

    StatBar {
        objectName: "bar"
        barWidth: root.barWidth
        barColor: "red"
    }
    Component {
        id: sliderComponent

        Item {}
    }
}
)";

class BarDrag : public ::testing::Test {
 protected:
  QQuickItem* bar() const { return window.item(QStringLiteral("bar")); }
  void setWidth(double width) { window.window()->setProperty("barWidth", width); }
  // An untyped parameter of a QML function is a QVariant to C++, so the argument has to be passed
  // as one for the call to find it.
  void hold(bool pressed) {
    QMetaObject::invokeMethod(window.window(), "hold", Q_ARG(QVariant, pressed));
  }

  testing::QmlWindow window{kBarWindow, {}};
};

TEST_F(BarDrag, JumpsWhileASliderIsHeldAndAnimatesOnceLetGo) {
  ASSERT_NE(bar(), nullptr);
  hold(true);
  setWidth(300);
  EXPECT_EQ(bar()->width(), 300.0);

  hold(false);
  setWidth(100);
  // Partway through the move the bar must still be wider than its target; the wait after that
  // allows up to two seconds for it to arrive.
  QTest::qWait(100);
  EXPECT_GT(bar()->width(), 100.0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar()->width() == 100.0; }, 2000));
}

TEST_F(BarDrag, ASliderDestroyedWhileHeldCountsAsLetGo) {
  hold(true);
  QMetaObject::invokeMethod(window.window(), "destroySlider");
  // destroy() only schedules the deletion, so the event loop has to run before the next width is
  // set.
  QTest::qWait(50);  // deferred deletion
  setWidth(300);
  QTest::qWait(100);
  EXPECT_LT(bar()->width(), 300.0);
}

}  // namespace
}  // namespace lumvarro::results
