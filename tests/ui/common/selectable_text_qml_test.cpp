// A selectable text is drawn as a plain Text with no handler of its own; the one text selection of
// its area lays an editor over the text the pointer rests on, with the same text, shown as plain
// text, and keeps it there while part of it stays selected.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "qml_window.h"

namespace lumvarro::layout {
namespace {

constexpr char kTextWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    width: 400
    height: 200
    visible: true

    Column {
        x: 20
        y: 20

        SelectableText {
            objectName: "label"
            text: "<b>ATK</b>:1234.5"
            font.pixelSize: 15
        }
        Text {
            objectName: "plain"
            text: "Not selectable"
            font.pixelSize: 15
        }
        Item {
            width: 200
            height: 40

            SelectableText {
                objectName: "scaled"
                scale: 0.5
                transformOrigin: Item.TopLeft
                text: "Crit:123456.7"
                font.pixelSize: 15
            }
        }
    }
    TextSelection {}
}
)";

TEST(SelectableText, TheTextUnderThePointerBecomesSelectableThroughOneSharedEditor) {
  testing::QmlWindow window{kTextWindow, {}};
  QQuickItem* label = window.item(QStringLiteral("label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->inherits("QQuickText"));
  EXPECT_TRUE(label->childItems().isEmpty());  // nothing of its own
  EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
  QQuickItem* loader = window.item(QStringLiteral("selectionEditor"));
  ASSERT_NE(loader, nullptr);
  const auto editor = [&] { return loader->property("item").value<QQuickItem*>(); };
  EXPECT_EQ(editor(), nullptr);

  QTest::mouseMove(window.window(), QPoint(30, 28));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, 1000));
  QQuickItem* edit = editor();
  EXPECT_EQ(edit->property("text").toString(), "<b>ATK</b>:1234.5");
  EXPECT_TRUE(edit->property("readOnly").toBool());
  EXPECT_EQ(edit->mapToScene({0, 0}), label->mapToScene({0, 0}));

  // Over a text that is not selectable nothing is laid; over a scaled one the editor is scaled.
  QQuickItem* plain = window.item(QStringLiteral("plain"));
  QTest::mouseMove(window.window(), plain->mapToScene({5, 5}).toPoint());
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }, 1000));
  QQuickItem* scaled = window.item(QStringLiteral("scaled"));
  QTest::mouseMove(window.window(), scaled->mapToScene({10, 5}).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, 1000));
  EXPECT_EQ(editor()->property("text").toString(), "Crit:123456.7");
  EXPECT_EQ(loader->scale(), 0.5);

  // A selection keeps the editor when the pointer leaves; without one it goes.
  QMetaObject::invokeMethod(editor(), "selectAll");
  EXPECT_EQ(editor()->property("selectedText").toString(), "Crit:123456.7");
  QTest::mouseMove(window.window(), QPoint(390, 190));
  QTest::qWait(50);
  ASSERT_NE(editor(), nullptr);
  QMetaObject::invokeMethod(editor(), "deselect");
  QTest::mouseMove(window.window(), QPoint(380, 180));
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }, 1000));
}

}  // namespace
}  // namespace lumvarro::layout
