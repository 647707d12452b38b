// A window that repaints itself whole for a new generation shows what a window drawn afresh shows,
// and shows it in the frame that follows, with its scene detached through the sync or not, when
// its items move inside moving cards (one of them clipping), and in the partial frames after.

#include <gtest/gtest.h>

#include <QColor>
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
    height: 400
    visible: true
    color: "white"

    property int generation: 0
    property bool detaches: false
    property string words: "Hu Tao"
    property real lineHeight: 1.0
    property color mark: "steelblue"

    Column {
        spacing: 4

        Text {
            text: window.words
            font.pixelSize: 14
        }
        Repeater {
            model: 3

            Rectangle {
                id: card

                required property int index

                width: 280
                height: inner.height
                radius: 6
                color: "#dde6ee"
                clip: index === 1

                Column {
                    id: inner

                    padding: 6
                    spacing: 4

                    Text {
                        width: 260
                        wrapMode: Text.Wrap
                        text: window.words
                        font.pixelSize: 16
                        lineHeight: window.lineHeight
                    }
                    Column {
                        Repeater {
                            model: 3

                            Row {
                                spacing: 4

                                Rectangle {
                                    width: 8
                                    height: 8
                                    color: window.mark
                                }
                                Text {
                                    text: window.words
                                    font.pixelSize: 12
                                    lineHeight: window.lineHeight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    FullRepaint {
        objectName: "repaint"
        anchors.fill: parent
        generation: window.generation
        detachesScene: window.detaches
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

// What a window opened afresh with `properties` draws.
QImage drawnAfresh(const QVariantMap& properties) {
  testing::QmlWindow fresh{kWindow, properties};
  return fresh.window() ? fresh.window()->grabWindow().convertToFormat(QImage::Format_RGB32)
                        : QImage();
}

TEST(FullRepaint, ANewGenerationShowsWhatAFreshWindowShows) {
  for (const bool detaches : {false, true}) {
    SCOPED_TRACE(detaches ? "detaching the scene" : "keeping the scene");
    testing::QmlWindow window{kWindow, {}};
    QQuickWindow* shown = window.window();
    ASSERT_NE(shown, nullptr);
    if (shown->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
      GTEST_SKIP() << "the item only acts under the software renderer";
    shown->setProperty("detaches", detaches);

    // Each step moves the cards and, where the titles change height, the rows inside them; a
    // later change without a new generation then repaints only what it changed.
    const struct {
      const char* words;
      double lineHeight;
      const char* mark;
    } steps[] = {{"Xiao", 1.0, "darkorange"},
                 {"Raiden Shogun, the Narukami Ogosho, who promises eternity", 1.3, "steelblue"},
                 {"Nahida", 1.3, "darkorange"},
                 {"Hu Tao", 1.0, "steelblue"}};
    for (const auto& step : steps) {
      const QString words = QString::fromLatin1(step.words);
      QSignalSpy swapped(shown, &QQuickWindow::frameSwapped);
      shown->setProperty("words", words);
      shown->setProperty("lineHeight", step.lineHeight);
      shown->setProperty("generation", shown->property("generation").toInt() + 1);
      ASSERT_TRUE(swapped.count() > 0 || swapped.wait(2000)) << step.words;
      QVariantMap properties{{QStringLiteral("words"), words},
                             {QStringLiteral("lineHeight"), step.lineHeight},
                             {QStringLiteral("mark"), shown->property("mark")}};
      EXPECT_EQ(onScreen(shown), drawnAfresh(properties)) << step.words;

      swapped.clear();
      shown->setProperty("mark", QColor(QLatin1String(step.mark)));
      ASSERT_TRUE(swapped.count() > 0 || swapped.wait(2000)) << step.words;
      properties[QStringLiteral("mark")] = QColor(QLatin1String(step.mark));
      EXPECT_EQ(onScreen(shown), drawnAfresh(properties)) << step.words << ", " << step.mark;
    }
  }
}

}  // namespace
}  // namespace lumvarro
