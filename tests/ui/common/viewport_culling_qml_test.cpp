// Rows of a scroll view that lie wholly out of view are not drawn, and the window shows exactly
// what it shows with every row drawn: after a scroll, a row above growing and another window size.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "qml_window.h"
#include "ui/common/viewport_culling.h"

namespace lumvarro {
namespace {

// Thirty rows of 40 in a view of 200; each row's picture follows its `onScreen`. `culled` says
// whether the rows are watched.
QByteArray rowsWindow(bool culled) {
  return R"(
import QtQuick
import Lumvarro

Window {
    id: root
    readonly property bool culled: )" +
         QByteArray(culled ? "true" : "false") + R"(
    width: 300
    height: 200
    visible: true
    color: "white"

    Flickable {
        objectName: "view"
        anchors.fill: parent
        contentHeight: rows.height
        clip: true

        Column {
            id: rows
            width: parent.width

            ViewportCulling {
                id: rowCulling

                objectName: "culling"
            }
            Repeater {
                model: 30

                delegate: Item {
                    id: row

                    required property int index
                    property bool onScreen: true

                    objectName: "row"
                    width: rows.width
                    height: 40
                    Component.onCompleted: if (root.culled) rowCulling.watch(row)

                    Rectangle {
                        visible: row.onScreen
                        anchors.fill: parent
                        anchors.margins: 3
                        color: Qt.hsla(row.index / 30, 0.6, 0.5, 1)

                        Text {
                            text: "row " + row.index
                        }
                    }
                }
            }
        }
    }
}
)";
}

// Whether some of `row` lies inside `view`.
bool inView(QQuickItem* row, QQuickItem* view) {
  const QRectF place = row->mapRectToItem(view, QRectF(0, 0, row->width(), row->height()));
  return place.bottom() > 0 && place.top() < view->height();
}

struct Move {
  const char* what;
  void (*apply)(QQuickWindow& window, QQuickItem& view, const QList<QQuickItem*>& rows);
};

TEST(ViewportCulling, DrawsOnlyTheRowsInViewAndShowsWhatDrawingEveryRowShows) {
  const Move moves[] = {
      {"as shown", [](QQuickWindow&, QQuickItem&, const QList<QQuickItem*>&) {}},
      {"scrolled down", [](QQuickWindow&, QQuickItem& view,
                           const QList<QQuickItem*>&) { view.setProperty("contentY", 510); }},
      {"a row above grows",
       [](QQuickWindow&, QQuickItem&, const QList<QQuickItem*>& rows) { rows[2]->setHeight(90); }},
      {"scrolled to the end",
       [](QQuickWindow&, QQuickItem& view, const QList<QQuickItem*>&) {
         view.setProperty("contentY", view.property("contentHeight").toReal() - view.height());
       }},
      {"a taller window",
       [](QQuickWindow& window, QQuickItem& view, const QList<QQuickItem*>&) {
         window.setHeight(420);
         view.setProperty("contentY", 300);
       }},
  };
  testing::QmlWindow culled{rowsWindow(true), {}};
  testing::QmlWindow drawn{rowsWindow(false), {}};
  ASSERT_NE(culled.window(), nullptr);
  ASSERT_NE(drawn.window(), nullptr);
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    for (const testing::QmlWindow* window : {&culled, &drawn}) {
      QQuickItem* view = window->item(QStringLiteral("view"));
      move.apply(*window->window(), *view, window->items(QStringLiteral("row")));
    }
    const QImage shown = culled.window()->grabWindow();
    EXPECT_EQ(shown, drawn.window()->grabWindow());

    QQuickItem* view = culled.item(QStringLiteral("view"));
    int hidden = 0;
    for (QQuickItem* row : culled.items(QStringLiteral("row"))) {
      EXPECT_EQ(row->property("onScreen").toBool(), inView(row, view))
          << row->property("index").toInt();
      hidden += row->property("onScreen").toBool() ? 0 : 1;
    }
    EXPECT_GE(hidden, 15);  // most rows lie out of view
  }

  // Not active, it draws every row.
  culled.item(QStringLiteral("culling"))->setProperty("active", false);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const QList<QQuickItem*> rows = culled.items(QStringLiteral("row"));
        return std::all_of(rows.begin(), rows.end(),
                           [](QQuickItem* row) { return row->property("onScreen").toBool(); });
      },
      1000));
  EXPECT_EQ(culled.window()->grabWindow(), drawn.window()->grabWindow());
}

// Five groups of eight rows of 40 in a view of 200, each group a column in a column: a row that
// grows moves the rows below it in its group, then the groups below, in rounds of placing.
QByteArray groupsWindow() {
  return R"(
import QtQuick
import Lumvarro

Window {
    width: 300
    height: 200
    visible: true

    Flickable {
        objectName: "view"
        anchors.fill: parent
        contentHeight: groups.height
        clip: true

        Column {
            id: groups
            width: parent.width

            ViewportCulling {
                id: rowCulling

                objectName: "culling"
            }
            Repeater {
                model: 5

                delegate: Column {
                    width: groups.width

                    Repeater {
                        model: 8

                        delegate: Item {
                            id: row

                            property bool onScreen: true

                            objectName: "row"
                            width: groups.width
                            height: 40
                            Component.onCompleted: rowCulling.watch(row)
                        }
                    }
                }
            }
        }
    }
}
)";
}

TEST(ViewportCulling, LooksAtTheRowsOncePerFrameHoweverManyRoundsPlaceThem) {
  testing::QmlWindow window{groupsWindow(), {}};
  ASSERT_NE(window.window(), nullptr);
  auto* culling = qobject_cast<ViewportCulling*>(window.item(QStringLiteral("culling")));
  ASSERT_NE(culling, nullptr);
  QQuickItem* view = window.item(QStringLiteral("view"));
  const QList<QQuickItem*> rows = window.items(QStringLiteral("row"));
  ASSERT_EQ(rows.size(), 40);
  QTest::qWait(50);

  QSignalSpy frames(window.window(), &QQuickWindow::afterAnimating);
  const int passes = culling->passes();
  rows[1]->setHeight(180);  // moves rows 2 to 7 of the first group, then the four groups below
  ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0; }, 1000));
  EXPECT_EQ(culling->passes() - passes, 1);
  for (QQuickItem* row : rows)
    EXPECT_EQ(row->property("onScreen").toBool(), inView(row, view)) << rows.indexOf(row);
  EXPECT_FALSE(rows[2]->property("onScreen").toBool());
}

}  // namespace
}  // namespace lumvarro
