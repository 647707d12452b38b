// A selectable text is drawn as a Text; the pointer resting on it brings the editable copy that
// selects, with the same text, shown as plain text.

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
    height: 100
    visible: true

    SelectableText {
        objectName: "label"
        x: 20
        y: 20
        text: "<b>ATK</b>:1234.5"
        font.pixelSize: 15
    }
}
)";

QQuickItem* editor(QQuickItem* label) {
  for (QQuickItem* child : label->childItems())
    for (QQuickItem* grandChild : child->childItems())
      if (grandChild->inherits("QQuickTextEdit")) return grandChild;
  return nullptr;
}

TEST(SelectableText, ATextThatTheHoveringPointerMakesSelectable) {
  testing::QmlWindow window{kTextWindow, {}};
  QQuickItem* label = window.item(QStringLiteral("label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->inherits("QQuickText"));
  EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
  EXPECT_EQ(editor(label), nullptr);

  QTest::mouseMove(window.window(), QPoint(30, 25));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor(label) != nullptr; }, 1000));
  QQuickItem* edit = editor(label);
  EXPECT_EQ(edit->property("text").toString(), "<b>ATK</b>:1234.5");
  EXPECT_TRUE(edit->property("readOnly").toBool());
  QMetaObject::invokeMethod(edit, "selectAll");
  EXPECT_EQ(edit->property("selectedText").toString(), "<b>ATK</b>:1234.5");

  QTest::mouseMove(window.window(), QPoint(390, 90));  // away, the selection kept
  QTest::qWait(50);
  EXPECT_NE(editor(label), nullptr);
  QMetaObject::invokeMethod(edit, "deselect");
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor(label) == nullptr; }, 1000));
}

}  // namespace
}  // namespace lumvarro::layout
