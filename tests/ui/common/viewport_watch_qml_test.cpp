// Qt marks a text as watching its place in the viewport until its first text is laid out; one that
// starts empty keeps the mark, and every move of an item above it then walks the whole subtree.
// The app's text pieces drop the mark as they are made; Qt gives it back to a text long enough to
// draw only a part of.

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
        Text { objectName: "qtText" }
        PlainText { objectName: "plainText" }
        PlainLabel { objectName: "plainLabel" }
        SelectableText { objectName: "selectableText" }
    }
}
)";

bool watches(const QQuickItem* item) {
  return item->flags().testFlag(QQuickItem::ItemObservesViewport);
}

TEST(ViewportWatch, TheAppsTextsMadeEmptyDoNotWatchTheViewport) {
  testing::QmlWindow window{kTextsWindow, {}};
  // The mark the app's pieces drop: a bare Text made empty keeps it.
  QQuickItem* qtText = window.item(QStringLiteral("qtText"));
  ASSERT_NE(qtText, nullptr);
  EXPECT_TRUE(watches(qtText));
  for (const char* name : {"plainText", "plainLabel", "selectableText"}) {
    QQuickItem* text = window.item(QString::fromLatin1(name));
    ASSERT_NE(text, nullptr) << name;
    EXPECT_FALSE(watches(text)) << name;
  }
}

TEST(ViewportWatch, ATextLongEnoughToDrawInPartsWatchesAgain) {
  testing::QmlWindow window{kTextsWindow, {}};
  QQuickItem* text = window.item(QStringLiteral("plainText"));
  ASSERT_NE(text, nullptr);
  text->setProperty("text", QStringLiteral("a line of text\n").repeated(2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return watches(text); }, 1000));
  text->setProperty("text", QStringLiteral("short"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !watches(text); }, 1000));
}

}  // namespace
}  // namespace lumvarro::layout
