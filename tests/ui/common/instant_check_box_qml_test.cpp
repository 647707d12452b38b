// A checkbox drawn at once: once the frame of a change is out, the window is quiet, where the
// style's own box keeps it drawing while its box animates.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "qml_window.h"

namespace lumvarro {
namespace {

constexpr char kCheckBoxesWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Lumvarro

Window {
    width: 300
    height: 200
    visible: true

    Column {
        CheckBox {
            objectName: "style"
        }
        InstantCheckBox {
            objectName: "instant"
            text: "Crit Rate"
        }
    }
}
)";

// The frames the window draws after the one that shows a change of `box`'s check.
int framesAfterToggling(QQuickWindow* window, QQuickItem* box) {
  QTest::qWait(50);
  QSignalSpy frames(window, &QQuickWindow::frameSwapped);
  box->setProperty("checked", !box->property("checked").toBool());
  if (!frames.wait(2000)) return -1;
  QTest::qWait(20);  // the platform's own frame request after it
  frames.clear();
  QTest::qWait(400);
  return static_cast<int>(frames.count());
}

TEST(InstantCheckBox, AChangeOfCheckIsDrawnInOneFrame) {
  testing::QmlWindow window{kCheckBoxesWindow, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  QQuickItem* style = window.items(QStringLiteral("style")).value(0);
  QQuickItem* instant = window.items(QStringLiteral("instant")).value(0);
  ASSERT_NE(style, nullptr);
  ASSERT_NE(instant, nullptr);
  // The style's box animates: the window goes on drawing (the count shows the test can see it).
  EXPECT_GT(framesAfterToggling(shown, style), 3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(framesAfterToggling(shown, instant), 0) << i;
}

}  // namespace
}  // namespace lumvarro
