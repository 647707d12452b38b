// A card's opaque fill looks like the see-through card over the solid colour beneath it, follows
// that colour, and is left out where what lies beneath is not one solid colour.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>

#include "qml_window.h"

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

            // The card as drawn before: white at 80 % over the tint.
            Rectangle {
                width: 100
                height: 100
                radius: 10
                color: "#ccffffff"
            }
            Rectangle {
                id: filled

                objectName: "filled"
                width: 100
                height: 100
                radius: 10
                color: "#ccffffff"

                Rectangle {
                    y: 10
                    width: 100
                    height: 80
                    color: filled.CardFill.color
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

TEST(CardFill, TheOpaqueMiddleLooksLikeTheSeeThroughCardAndFollowsTheColourBeneath) {
  testing::QmlWindow window{kCardsOverATint, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  QObject* tint = shown->findChild<QObject*>(QStringLiteral("tint"));
  QObject* filled = shown->findChild<QObject*>(QStringLiteral("filled"));
  ASSERT_TRUE(tint && filled);

  for (const char* colour : {"#fffde7", "#e3f2fd", "#4caf50"}) {
    tint->setProperty("color", QColor(QString::fromLatin1(colour)));
    const QImage picture = shown->grabWindow().convertToFormat(QImage::Format_RGB32);
    // The middle of the filled card against the see-through one, and against its own ends.
    const QColor opaque = picture.pixelColor(190, 70);
    EXPECT_NE(opaque, picture.pixelColor(5, 5)) << colour;  // not the tint: the card shows
    EXPECT_TRUE(withinAChannel(opaque, picture.pixelColor(70, 70))) << colour;
    EXPECT_TRUE(withinAChannel(opaque, picture.pixelColor(190, 25))) << colour;
  }
}

TEST(CardFill, NoFillWhereWhatLiesBeneathIsNotOneSolidColour) {
  testing::QmlWindow window{kCardsOverATint, {}};
  QQuickWindow* shown = window.window();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(cardFillOf(*shown, "overSeeThrough").alpha(), 0);
  EXPECT_EQ(cardFillOf(*shown, "overNothing").alpha(), 0);
}

}  // namespace
}  // namespace lumvarro
