// A card drawn as its rounded ends and an opaque middle looks like the see-through card over the
// solid colour beneath it, follows that colour, and stays see-through where what lies beneath is
// not one solid colour.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>

#include "qml_window.h"
#include "ui/common/card_fill.h"

namespace lumvarro {
namespace {

constexpr char kCardsOverATint[] = R"(
import QtQuick
import Lumvarro

Window {
    width: 300
    height: 200
    visible: true

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: "#fffde7"

        Row {
            x: 20
            y: 20
            spacing: 20

            // The see-through card: one rounded Rectangle of white at 80 %.
            Rectangle {
                objectName: "seeThrough"
                width: 100
                height: 100
                radius: 10
                color: "#ccffffff"
            }
            Item {
                id: filled

                objectName: "filled"
                width: 100
                height: 100

                CardSurface {
                    anchors.fill: parent
                    card: filled
                }
            }
        }
        Rectangle {
            x: 240
            width: 60
            height: 200
            color: "#80000000"

            Item {
                objectName: "overSeeThrough"
                property color fill: CardFill.color
            }
        }
    }
    Rectangle {
        y: 170
        width: 10
        height: 10
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: "black" }
        }

        Item {
            objectName: "overGradient"
            property color fill: CardFill.color
        }
    }
    Item {
        objectName: "overNothing"
        property color fill: CardFill.color
    }
}
)";

// Whether two colours are a channel apart at most.
bool withinAChannel(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
         std::abs(a.blue() - b.blue()) <= 1;
}

QColor cardFillOf(QQuickWindow& window, const char* name) {
  QObject* item = window.findChild<QObject*>(QString::fromLatin1(name));
  return item ? item->property("fill").value<QColor>() : QColor();
}

TEST(CardFill, ACardWithAnOpaqueMiddleLooksLikeTheSeeThroughCardOverAnyTint) {
  testing::QmlWindow window{kCardsOverATint, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  QObject* tint = shown->findChild<QObject*>(QStringLiteral("tint"));
  QObject* seeThrough = shown->findChild<QObject*>(QStringLiteral("seeThrough"));
  QObject* filled = shown->findChild<QObject*>(QStringLiteral("filled"));
  ASSERT_TRUE(tint && seeThrough && filled);

  // Each tint, at a whole height and at one that ends inside a pixel.
  const struct {
    const char* colour;
    double height;
  } cases[] = {{"#fffde7", 100}, {"#e3f2fd", 100}, {"#4caf50", 100}, {"#fffde7", 87.5}};
  for (const auto& [colour, height] : cases) {
    tint->setProperty("color", QColor(QString::fromLatin1(colour)));
    seeThrough->setProperty("height", height);
    filled->setProperty("height", height);
    const QImage picture = shown->grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_NE(picture.pixelColor(70, 70), picture.pixelColor(5, 5)) << colour;  // a card shows
    // Every pixel of the drawn card, its rounded corners too, against the see-through one.
    int apart = 0;
    for (int y = 15; y < 125; ++y)
      for (int x = 15; x < 120; ++x)
        if (!withinAChannel(picture.pixelColor(x, y), picture.pixelColor(x + 120, y))) ++apart;
    EXPECT_EQ(apart, 0) << colour;
  }
}

TEST(CardFill, SeeThroughWhereWhatLiesBeneathIsNotOneSolidColour) {
  testing::QmlWindow window{kCardsOverATint, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(cardFillOf(*shown, "overSeeThrough"), kCardWhite);
  EXPECT_EQ(cardFillOf(*shown, "overGradient"), kCardWhite);
  EXPECT_EQ(cardFillOf(*shown, "overNothing"), kCardWhite);
}

}  // namespace
}  // namespace lumvarro
