// Qt marks a text as watching its place in the viewport until its first text is laid out; one that
// starts empty keeps the mark, and every move of an item above it then walks the whole subtree.
// ViewportWatch drops the mark; Qt gives it back to a text long enough to draw only a part of.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "qml_window.h"

namespace lumvarro::layout {
namespace {

constexpr char kTextsWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    width: 300
    height: 200
    visible: true

    Column {
        Text { objectName: "bare" }
        PlainText {
            objectName: "unwatched"
            ViewportWatch.enabled: false
        }
    }
}
)";

bool watches(const QQuickItem* item) {
  return item->flags().testFlag(QQuickItem::ItemObservesViewport);
}

TEST(ViewportWatch, ATextMadeEmptyWatchesUnlessToldNotTo) {
  testing::QmlWindow window{kTextsWindow, {}};
  QQuickItem* bare = window.item(QStringLiteral("bare"));
  QQuickItem* unwatched = window.item(QStringLiteral("unwatched"));
  ASSERT_NE(bare, nullptr);
  ASSERT_NE(unwatched, nullptr);
  EXPECT_TRUE(watches(bare));
  EXPECT_FALSE(watches(unwatched));
}

TEST(ViewportWatch, ATextLongEnoughToDrawInPartsWatchesAgain) {
  testing::QmlWindow window{kTextsWindow, {}};
  QQuickItem* text = window.item(QStringLiteral("unwatched"));
  ASSERT_NE(text, nullptr);
  text->setProperty("text", QStringLiteral("a line of text\n").repeated(2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return watches(text); }, 1000));
  text->setProperty("text", QStringLiteral("short"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !watches(text); }, 1000));
}

}  // namespace
}  // namespace lumvarro::layout
