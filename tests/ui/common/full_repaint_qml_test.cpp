// A window that repaints itself whole for a new generation shows what a window drawn afresh shows,
// and shows it in the frame that follows.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "qml_window.h"

namespace lumvarro {
namespace {

constexpr char kWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    width: 300
    height: 200
    visible: true
    color: "white"

    property int generation: 0
    property string words: "Hu Tao"

    Column {
        Repeater {
            model: 6

            Text {
                required property int index

                text: window.words + " " + index
                font.pixelSize: 14
            }
        }
    }
    FullRepaint {
        objectName: "repaint"
        anchors.fill: parent
        generation: window.generation
    }
}
)";

// What the window's own frames put on screen, not a fresh rendering of its scene.
QImage onScreen(QQuickWindow* window) {
  return window->screen()
      ->grabWindow(window->winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

TEST(FullRepaint, ANewGenerationShowsWhatAFreshWindowShows) {
  testing::QmlWindow window{kWindow, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  if (shown->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
    GTEST_SKIP() << "the item only acts under the software renderer";

  for (const char* words : {"Xiao", "Raiden Shogun", "Nahida"}) {
    QSignalSpy swapped(shown, &QQuickWindow::frameSwapped);
    shown->setProperty("words", QString::fromLatin1(words));
    shown->setProperty("generation", shown->property("generation").toInt() + 1);
    ASSERT_TRUE(swapped.count() > 0 || swapped.wait(2000)) << words;
    EXPECT_EQ(onScreen(shown), shown->grabWindow().convertToFormat(QImage::Format_RGB32)) << words;
  }
}

}  // namespace
}  // namespace lumvarro
